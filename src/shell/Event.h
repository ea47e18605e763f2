#pragma once
#include <functional>
#include <utility>
#include <vector>

// A list of handlers raised together. Subscribing returns a token that unsubscribes
// the handler again; handlers may unsubscribe (or subscribe) while it is raised.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = int;

  // Adds a handler; keep the token to remove it later.
  Token Subscribe(Handler h) {
    Token t = ++lastToken_;
    handlers_.push_back({t, std::move(h)});
    return t;
  }
  // Removes the handler of that token; unknown tokens are ignored.
  void Unsubscribe(Token t) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first != t) continue;
      handlers_.erase(it);
      return;
    }
  }
  // Calls every handler subscribed at the moment of the call, in subscription order.
  void Raise(Args... args) const {
    auto snapshot = handlers_;
    for (auto& [token, h] : snapshot)
      if (h && Has(token)) h(args...);
  }
  bool Has(Token t) const {
    for (auto& e : handlers_)
      if (e.first == t) return true;
    return false;
  }
  int Count() const { return static_cast<int>(handlers_.size()); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token lastToken_ = 0;
};
