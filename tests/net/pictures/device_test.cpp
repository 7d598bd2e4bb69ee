#include "engine/codec/image.h"
#include "net/pictures/device/gpu_info.h"
#include "net/pictures/device/native_texture_center.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

TEST(NativeTextureCenter, DecodesBothFormatsAndNamesTheFailedPhase) {
  const TestPhone phone;
  NativeTextureCenter* const center = NativeTextureCenter::Instance();
  std::vector<std::string> phases;
  NativeTextureCenter::onNativeTexErrorInfo.Add([&](const std::string& phase) { phases.push_back(phase); });
  Bitmap image(4, 2);
  image.At(0, 1)[0] = 200;

  const Native::ImageData png = center->GetNativeImageData(EncodePng(image));
  ASSERT_EQ(png.ColorInfo.size(), 8u);
  EXPECT_EQ(png.ColorInfo[0], (Color32{200, 0, 0, 0}));
  const Native::ImageData jpeg = center->GetNativeImageData(EncodeJpeg(image));
  ASSERT_EQ(jpeg.ImageType, NativeImageType::JPEG);
  EXPECT_EQ(jpeg.ColorInfo.back().a, 255);

  EXPECT_FALSE(center->GetNativeImageData(Bytes(8)).IsSuccess);
  EXPECT_FALSE(center->GetNativeImageData(Bytes(9)).IsSuccess);
  EXPECT_EQ(phases, (std::vector<std::string>{"PHASE_1", "PHASE_6"}));
}

TEST(BlackPictureCenter, OnlyListedModelsOfTheirOwnFamilyLoseMipmaps) {
  const std::pair<const char*, bool> cases[] = {{"Adreno (TM) 505", false}, {"Mali-T830 MP1", false},
                                                {"Adreno (TM) 450", true},  {"Mali-G76", true},
                                                {"Other 330", true},        {"", true}};
  for (const auto& [name, mipmaps] : cases)
    EXPECT_EQ(BlackPictureCenter::CheckIsSetMipmap(name), mipmaps) << name;
}

}  // namespace
}  // namespace hueloom::test
