// The translation unit through which the shared precompiled header is built.
