/*
 * Start fills a feed's ring on the calling thread, then lists the feed with one shared Feeder,
 * whose thread is made for the first feed that needs it. From then on Took rings the bell and the
 * worker wakes to run Fill on the listed feeds. The mutex guards the list, the thread and the
 * stopping flag, but is not held during the worker's fills.
 */
#include "engine/audio/music_feed.h"

#include <pthread.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

struct Feeder {
  std::mutex mutex;
  std::vector<std::shared_ptr<MusicFeed>> feeds;
  std::thread thread;
  bool stopping = false;
  // Rung by the audio thread and by StopAll; the worker sleeps on it between fills.
  std::atomic<unsigned> bell = 0;
};

void Ring(Feeder& feeder) {
  feeder.bell.fetch_add(1);
  feeder.bell.notify_one();
}

void Work(Feeder& feeder) {
  std::vector<std::shared_ptr<MusicFeed>> feeds;
  for (;;) {
    // Read before the work: a ring that comes during the fills changes the bell, so the wait below
    // returns at once and no ring is lost.
    const unsigned rung = feeder.bell.load();
    {
      const std::scoped_lock lock(feeder.mutex);
      if (feeder.stopping) return;
      feeds = feeder.feeds;
    }
    for (const std::shared_ptr<MusicFeed>& feed : feeds) feed->Fill();
    // Drops the worker's references before it sleeps, so that a stopped feed is not kept alive by
    // them.
    feeds.clear();
    feeder.bell.wait(rung);
  }
}

}  // namespace

MusicFeed::MusicFeed(std::unique_ptr<WavStream> wav, bool loop, size_t length)
    : m_wav(std::move(wav)), m_loop(loop), m_unread(length) {}

std::shared_ptr<MusicFeed> MusicFeed::Start(std::unique_ptr<WavStream> wav, bool loop, size_t length) {
  auto feed = std::make_shared<MusicFeed>(std::move(wav), loop, length);
  feed->Fill();
  // The whole clip fitted in the ring, so the worker is not needed.
  if (feed->m_isRead) return feed;
  Feeder& feeder = Immortal<Feeder>();
  const std::scoped_lock lock(feeder.mutex);
  feeder.feeds.push_back(feed);
  if (!feeder.thread.joinable()) {
    feeder.thread = std::thread(&Work, std::ref(feeder));
    pthread_setname_np(feeder.thread.native_handle(), "hueloom-music");
  }
  return feed;
}

void MusicFeed::Stop() {
  Feeder& feeder = Immortal<Feeder>();
  const std::scoped_lock lock(feeder.mutex);
  std::erase_if(feeder.feeds, [this](const std::shared_ptr<MusicFeed>& feed) { return feed.get() == this; });
}

void MusicFeed::StopAll() {
  Feeder& feeder = Immortal<Feeder>();
  std::unique_lock lock(feeder.mutex);
  feeder.stopping = true;
  feeder.feeds.clear();
  std::thread thread = std::move(feeder.thread);
  // The worker takes this mutex before it sees `stopping`, so joining with it held would never
  // end.
  lock.unlock();
  Ring(feeder);
  if (thread.joinable()) thread.join();
  lock.lock();
  feeder.stopping = false;
}

void MusicFeed::Took(size_t size) {
  m_ring.Take(size);
  if (m_isRead.load(std::memory_order_relaxed) || m_ring.room() < kRingBytes / 2) return;
  if (!m_rung.exchange(true)) Ring(Immortal<Feeder>());
}

void MusicFeed::Fill() {
  // Before the room is measured, so that what is taken from now on rings again.
  m_rung = false;
  const size_t size = std::min(m_ring.room(), m_unread);
  m_ring.Write(size, [this](std::span<uint8_t> part) { m_wav->Read(part, m_loop); });
  // SIZE_MAX is not counted down, so an endless feed never becomes read.
  if (m_unread != SIZE_MAX) m_unread -= size;
  if (m_unread == 0) m_isRead = true;
}

}  // namespace hueloom
