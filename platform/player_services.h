// Everything the save file backs, opened together: the player's store, the remote
// configuration (with the last values received) and the event outbox. The hosts open
// one of these at start-up and provide its services:
//
//   auto services = ds::PlayerServices::Open(save_path);   // "" = DefaultSavePath()
//   if (!tuning_path.empty()) ds::LoadTuningFile(tuning_path, services->remote());
//   services->ProvideAll();                                 // until it is destroyed
#pragma once

#include <memory>
#include <string>

#include "platform/analytics/outbox_event_service.h"
#include "platform/remote/map_remote_config.h"
#include "platform/store/key_value_store.h"

namespace ds {

class SaveDatabase;

class PlayerServices {
 public:
  // Never fails: without a usable save file everything lives in memory (logged).
  static std::unique_ptr<PlayerServices> Open(const std::string& save_path = "");
  // Nothing on disk at all (tests, `--no-save` runs).
  static std::unique_ptr<PlayerServices> InMemory();
  ~PlayerServices();

  KeyValueStore& store() { return *store_; }
  MapRemoteConfig& remote() { return *remote_; }
  OutboxEventService& events() { return *events_; }
  // The save file in use; empty when in memory.
  std::string savePath() const;

  // Installs store, remote configuration and event service as ds::Service<...>; the
  // previous ones come back when this object is destroyed.
  void ProvideAll();

 private:
  PlayerServices() = default;
  std::shared_ptr<SaveDatabase> db_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<MapRemoteConfig> remote_;
  std::unique_ptr<OutboxEventService> events_;
  bool provided_ = false;
  KeyValueStore* previous_store_ = nullptr;
  RemoteConfig* previous_remote_ = nullptr;
  EventService* previous_events_ = nullptr;
};

}  // namespace ds
