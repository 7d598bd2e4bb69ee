#pragma once

namespace hueloom {

// The one T of the process, made on first use and never destructed, so that neither static registration nor
// static destruction depends on link order. Give it a type of the calling file's own.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace hueloom
