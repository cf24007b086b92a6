/*
 * Builds the store, remote configuration and event outbox around one shared save database, or in
 * memory when it cannot be opened. ProvideAll lends raw pointers to Service while this object
 * keeps ownership, and the destructor puts the earlier providers back.
 */
#include "platform/player_services.h"

#include "platform/service.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace ds {

std::unique_ptr<PlayerServices> PlayerServices::Open(const std::string& save_path) {
  std::unique_ptr<PlayerServices> s(new PlayerServices());
  s->db_ = SaveDatabase::Open(save_path.empty() ? DefaultSavePath() : save_path);
  if (s->db_)
    s->store_ = std::make_unique<SqliteStore>(s->db_);
  else
    s->store_ = std::make_unique<MemoryStore>();
  s->remote_ = s->db_ ? std::make_unique<MapRemoteConfig>(s->db_) : std::make_unique<MapRemoteConfig>();
  s->events_ = std::make_unique<OutboxEventService>(s->db_);
  return s;
}

std::unique_ptr<PlayerServices> PlayerServices::InMemory() {
  std::unique_ptr<PlayerServices> s(new PlayerServices());
  s->store_ = std::make_unique<MemoryStore>();
  s->remote_ = std::make_unique<MapRemoteConfig>();
  s->events_ = std::make_unique<OutboxEventService>();
  return s;
}

std::string PlayerServices::savePath() const { return db_ ? db_->path() : std::string(); }

void PlayerServices::ProvideAll() {
  // A second pass would record this object's own services as the previous ones, and the destructor
  // would then reinstall pointers about to dangle.
  if (provided_) return;
  provided_ = true;
  previous_store_ = Service<KeyValueStore>::IsProvided() ? &Service<KeyValueStore>::Get() : nullptr;
  previous_remote_ = Service<RemoteConfig>::IsProvided() ? &Service<RemoteConfig>::Get() : nullptr;
  previous_events_ = Service<EventService>::IsProvided() ? &Service<EventService>::Get() : nullptr;
  Service<KeyValueStore>::Provide(store_.get());
  Service<RemoteConfig>::Provide(remote_.get());
  Service<EventService>::Provide(events_.get());
}

PlayerServices::~PlayerServices() {
  if (!provided_) return;
  // The destructor body runs before the members are destroyed, so Service stops pointing at them
  // in time. A null previous pointer means nothing was provided before.
  Service<KeyValueStore>::Provide(previous_store_);
  Service<RemoteConfig>::Provide(previous_remote_);
  Service<EventService>::Provide(previous_events_);
}

}  // namespace ds
