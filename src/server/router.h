#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hueloom::server {

struct Request {
  // Empty when absent.
  std::string Param(const std::string& name) const;

  std::string method;  // "GET" or "POST".
  std::string path;    // Percent-decoded.
  std::string body;
  std::map<std::string, std::string> params;   // From the query, and from the form, which wins.
  std::map<std::string, std::string> headers;  // Names in lower case.
};

struct Response {
  static Response Json(std::string text) { return {200, "application/json", std::move(text)}; }
  static Response Error(int status, const std::string& reason) {
    return {status, "text/plain", reason + "\n"};
  }

  int status = 200;
  std::string contentType;
  std::string body;
  std::map<std::string, std::string> headers;
};

// Which handler answers which request. Handlers run on the server's threads, several at once, and own what
// they capture. An exception that leaves one is logged and answered with 500.
class Router {
 public:
  using Handler = std::function<Response(const Request&)>;

  // A path that ends in "*" stands for all that begin with the rest. Of several matches the first added wins.
  void Get(std::string path, Handler handler) {
    m_routes.push_back({"GET", std::move(path), std::move(handler)});
  }
  void Post(std::string path, Handler handler) {
    m_routes.push_back({"POST", std::move(path), std::move(handler)});
  }

  Response Answer(const Request& request) const;

 private:
  struct Route {
    bool Matches(const Request& request) const;

    std::string method;
    std::string path;
    Handler handler;
  };

  std::vector<Route> m_routes;
};

}  // namespace hueloom::server
