/*
 * Encodes picture files into a video, either a whole folder in a background job or one picture at
 * a time while recording. Both ways feed a Film, which opens its encoder at the first picture and
 * remembers any failure until Finish. The outcome is posted to the mailbox as "1" or "0".
 */
#include "desktop/services/video_builder.h"

#include <filesystem>

#include "desktop/services/mailbox.h"
#include "engine/codec/image.h"
#include "engine/codec/json.h"
#include "engine/codec/number_text.h"
#include "engine/core/jobs.h"
#include "engine/storage/files.h"

namespace hueloom::desktop {
namespace {

struct Shot {
  std::string name;
  double seconds;
};

// Lists the pictures in playing order with the time each one stays. Those with the ending prefix
// go to the back, wherever their names sorted.
std::vector<Shot> PlanShots(const std::string& folder, int fps, const Json& options) {
  auto names = ListFiles(folder);
  // Shorter first puts "9" before "10".
  std::ranges::stable_sort(names, {}, &std::string::size);

  const auto endingPrefix = JsonGet<std::string>(options, "EndingImageNamePrefix");
  // The lower bound of 1 keeps a zero or negative rate from spoiling the division.
  const double endingSeconds = 1.0 / std::max(JsonGet(options, "EndingFPS", fps), 1);
  std::vector<Shot> shots;
  std::vector<Shot> ending;
  for (const std::string& name : names) {
    // Every name starts with an empty prefix, so without the first test all pictures would count
    // as ending ones.
    if (!endingPrefix.empty() && name.starts_with(endingPrefix)) {
      ending.push_back({name, endingSeconds});
    } else {
      shots.push_back({name, 1.0 / std::max(fps, 1)});
    }
  }
  // The extra time goes to the last picture before the ending: at 10 fps, a stay of 2 seconds
  // makes 2.1.
  if (!shots.empty()) shots.back().seconds += std::max(JsonGet(options, "LastFrameStayTime", 0.0), 0.0);
  shots.insert(shots.end(), ending.begin(), ending.end());
  return shots;
}

void PostResult(Mailbox& mailbox, bool built) {
  mailbox.Post("OnCreateVideoResult", built ? "1" : "0");
}

}  // namespace

void VideoBuilder::Film::Add(const std::string& picture, int frames) {
  // One failure spoils the film: later pictures are skipped, and Finish answers false.
  if (!m_good) return;
  const auto bitmap = DecodeImage(ReadFile(picture).value_or(Bytes()));
  if (bitmap && !m_encoder) {
    CreateFolder(std::filesystem::path(m_output).parent_path());
    m_encoder = VideoEncoder::Open(m_output, bitmap->width, bitmap->height, m_fps);
  }
  m_good = bitmap && m_encoder;
  for (; m_good && frames > 0; --frames) {
    m_good = m_encoder->Add(ConstVideoFrame::TopDown(bitmap->pixels.data(), bitmap->width, bitmap->height));
  }
}

void VideoBuilder::Build(const std::string& folder, const std::string& output, int fps,
                         const std::string& options) const {
  // The job owns copies of all it needs, including a share of the mailbox, so it does not depend
  // on this builder.
  Jobs::Run([=, mailbox = m_mailbox] {
    const std::vector<Shot> shots = PlanShots(folder, fps, ParseJson(options).value_or(Json()));
    Film film(output, fps);
    double time = 0;
    for (size_t i = 0; i < shots.size(); ++i) {
      // Rounding the running time, not each shot, keeps errors from adding up. At 30 fps, three
      // ending pictures at 9 fps last 3.33 frames each and get 3, 4 and 3.
      const long firstFrame = std::lround(time * fps);
      time += shots[i].seconds;
      film.Add(folder + '/' + shots[i].name, static_cast<int>(std::lround(time * fps) - firstFrame));
      // Progress runs on to 1 even after a picture has failed; only the result tells.
      mailbox->Post("OnCreateVideoProgress", NumberText(static_cast<float>(i + 1) / shots.size()));
    }
    PostResult(*mailbox, film.Finish());
  });
}

void VideoBuilder::StartRecording(const std::string& output, int fps) {
  // A recording still under way is discarded, and no result is posted for it.
  m_recording.emplace(output, fps);
}

void VideoBuilder::Record(const std::string& picture) {
  if (m_recording) m_recording->Add(picture);
}

void VideoBuilder::StopRecording() {
  // Stopping when nothing was started, or before any picture came, posts "0".
  PostResult(*m_mailbox, m_recording && m_recording->Finish());
  m_recording.reset();
}

}  // namespace hueloom::desktop
