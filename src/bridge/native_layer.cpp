#include "bridge/native_layer.h"

#include <map>
#include <stdexcept>

namespace hueloom {
namespace {

std::map<std::string, NativeRuntime::GetInstance, std::less<>> javaClasses;
std::shared_ptr<NativeLayer> linkedIOSLayer;

}  // namespace

void NativeRuntime::DefineJavaClass(std::string_view className, GetInstance getInstance) {
  javaClasses[std::string(className)] = std::move(getInstance);
}

std::shared_ptr<NativeLayer> NativeRuntime::GetJavaInstance(std::string_view className) {
  const auto found = javaClasses.find(className);
  if (found == javaClasses.end()) throw std::runtime_error("class not found: " + std::string(className));
  return found->second();
}

void NativeRuntime::LinkIOSLayer(std::shared_ptr<NativeLayer> layer) {
  linkedIOSLayer = std::move(layer);
}

NativeLayer* NativeRuntime::iosLayer() {
  return linkedIOSLayer.get();
}

void NativeRuntime::Reset() {
  javaClasses.clear();
  linkedIOSLayer.reset();
}

}  // namespace hueloom
