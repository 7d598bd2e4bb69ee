/*
 * Gives the bridge class and the native method names as macros with defaults, then as typed
 * constants for the C++ code. A macro defined beforehand wins, because its default stands under
 * #ifndef.
 */
#pragma once

// The names that each build of the native Android layer chooses for itself.

#ifndef HUELOOM_ANDROID_BRIDGE_CLASS
#define HUELOOM_ANDROID_BRIDGE_CLASS "orbisk.hueloom.sdk.SDKManager"
#endif
#ifndef HUELOOM_ANDROID_SEND_EXCEPTION
#define HUELOOM_ANDROID_SEND_EXCEPTION "SendEngineException"
#endif
#ifndef HUELOOM_ANDROID_SEND_EXCEPTION_BATCH
#define HUELOOM_ANDROID_SEND_EXCEPTION_BATCH "SendEngineExceptionBatch"
#endif
#ifndef HUELOOM_ANDROID_CREATE_VIDEO
#define HUELOOM_ANDROID_CREATE_VIDEO "CreateVideo"
#endif

namespace hueloom::android {

// The macros must expand to string literals, since they initialise char arrays.
inline constexpr char kBridgeClass[] = HUELOOM_ANDROID_BRIDGE_CLASS;
inline constexpr char kSendException[] = HUELOOM_ANDROID_SEND_EXCEPTION;
inline constexpr char kSendExceptionBatch[] = HUELOOM_ANDROID_SEND_EXCEPTION_BATCH;
inline constexpr char kCreateVideo[] = HUELOOM_ANDROID_CREATE_VIDEO;

}  // namespace hueloom::android
