#pragma once

#include "framework/core/singleton.h"

namespace hueloom {

// Tells the player that the disk is full, a minute more rarely each time, and once in each spell of failed
// saves that progress is not being saved.
class FileIOErrorListener : public Singleton<FileIOErrorListener> {
 private:
  void OnInit() override;
  void OnDiskFullErrorMessageReceived();
  void OnSavesFailing();

  // In seconds of game time.
  double m_lastMessageTime = -1;
  double m_coolDown = 10;
};

}  // namespace hueloom
