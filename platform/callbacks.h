// A list of callbacks a component exposes (a button's onClick, a slider's onValueChanged).
//
// Handlers may add or remove handlers (their own included) while the list is being
// invoked: removed ones are skipped at once, added ones run from the next Invoke.
// Entries live on the heap so a growing list never moves a handler that is running.
// Copying a list copies its handlers; capture Ref<T> rather than raw pointers, so a copied
// template's handlers are re-pointed at the copy's objects (see Runtime::Instantiate).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ds {

template <class... Args>
class Callbacks {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = int;

  Callbacks() = default;
  Callbacks(const Callbacks& other) { CopyFrom(other); }
  Callbacks& operator=(const Callbacks& other) {
    if (this != &other) {
      RemoveAll();
      CopyFrom(other);
    }
    return *this;
  }

  // Returns a token for Remove.
  Token Add(Handler handler) {
    if (!handler) return 0;
    entries_.push_back(std::make_unique<Entry>(Entry{next_token_, std::move(handler)}));
    return next_token_++;
  }

  void Remove(Token token) {
    for (auto& e : entries_) {
      if (e && e->token == token) {
        Kill(e);
        return;
      }
    }
  }

  void RemoveAll() {
    if (invoking_ == 0) {
      entries_.clear();
      return;
    }
    for (auto& e : entries_)
      if (e && e->token != 0) {
        e->token = 0;
        ++dead_;
      }
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (e && e->token != 0) ++n;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) {
    ++invoking_;
    const size_t count = entries_.size();  // handlers added meanwhile wait for the next call
    for (size_t i = 0; i < count; ++i) {
      Entry* e = entries_[i].get();
      if (e && e->token != 0) e->fn(args...);
    }
    if (--invoking_ == 0 && dead_ > 0) {
      std::erase_if(entries_, [](const std::unique_ptr<Entry>& p) { return !p || p->token == 0; });
      dead_ = 0;
    }
  }

 private:
  struct Entry {
    Token token;  // 0 once removed
    Handler fn;
  };

  void Kill(std::unique_ptr<Entry>& e) {
    if (e->token == 0) return;
    if (invoking_ > 0) {
      e->token = 0;  // freed after the outermost Invoke: it may be running right now
      ++dead_;
    } else {
      e.reset();
      std::erase_if(entries_, [](const std::unique_ptr<Entry>& p) { return !p; });
    }
  }

  void CopyFrom(const Callbacks& other) {
    for (auto& e : other.entries_)
      if (e && e->token != 0) Add(e->fn);
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  Token next_token_ = 1;
  int invoking_ = 0;
  size_t dead_ = 0;
};

}  // namespace ds
