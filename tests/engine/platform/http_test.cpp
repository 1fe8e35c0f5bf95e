/*
 * Sends real requests through Http to a small web server that runs on its own thread inside the
 * test process. The engine moves only when a test steps it, while the server answers in real time,
 * so Finish alternates steps with short sleeps until a request is over. The tests then read the
 * request's error, status and text, or what a callback or a waiting routine received. Each fixture
 * starts its own server on a port the system picks, so tests share no state through it.
 */
#include "engine/platform/http.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using namespace std::chrono_literals;

// A certificate that nobody vouches for.
struct SelfSigned {
  // The key and certificate already exist here, since member initializers run before the
  // constructor's body.
  SelfSigned() {
    // The dates are offsets in seconds from now: valid from a minute ago until an hour ahead, so
    // an expired date is not what gets it refused.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    // This pointer belongs to the certificate and is not freed separately; adding an entry through
    // it edits the subject in place.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The name is copied, so it has to be complete by now. An issuer equal to the subject is what
    // makes the certificate self-signed.
    X509_set_issuer_name(certificate, name);
    // Signing comes last because the signature covers the fields set above; a later change would
    // not match it.
    X509_sign(certificate, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();
};

// A web server on this machine, for the length of one test.
class Server {
 public:
  Server() : _server(std::make_unique<httplib::Server>()) { Start(); }
  explicit Server(const SelfSigned& secure)
      : _server(std::make_unique<httplib::SSLServer>(secure.certificate, secure.key)), _scheme("https") {
    Start();
  }
  ~Server() {
    // Stopping makes the listening call return; without it the join would wait forever, and a
    // thread destroyed unjoined ends the program.
    _server->stop();
    _thread.join();
  }

  std::string Url(const std::string& page) const {
    return fmt::format("{}://127.0.0.1:{}{}", _scheme, _port, page);
  }

 private:
  // Adds the pages first, then binds, then listens, so that no request can arrive before its page
  // exists.
  void Start() {
    httplib::Server& server = *_server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
      // A field that was not sent reads as empty text, so a form with only the name Ari comes back
      // as "Ari|".
      reply.set_content(request.get_param_value("name") + "|" + request.get_param_value("note"),
                        "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& reply) {
      reply.status = 404;
      reply.set_content("no such page", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
      // Three times the 0.2 s timeout that the test sets, so the request gives up well before the
      // answer.
      std::this_thread::sleep_for(600ms);
      reply.set_content("late", "text/plain");
    });
    server.Get("/large", [](const httplib::Request&, httplib::Response& reply) {
      // The whole text is handed over at once, so its length of 5000 goes out in the headers.
      reply.set_content(std::string(5000, 'x'), "text/plain");
    });
    // No length is given ahead, so only the bytes themselves can tell that the reply is too long.
    server.Get("/stream", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(1000, 'y');
        // Five chunks of 1000 bytes make 5000, which passes a limit of 4000 with the last chunk.
        for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
        sink.done();
        return true;
      });
    });
    // Binding happens on the calling thread, so the port is known before Url can be asked for it.
    _port = server.bind_to_any_port("127.0.0.1");
    // The reference stays good inside the thread because the server lives on the heap and is
    // released only after the join.
    _thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before the server runs would be missed.
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }

  std::unique_ptr<httplib::Server> _server;
  std::string _scheme = "http";
  int _port = 0;
  std::thread _thread;
};

class HttpTest : public EngineTest {
 protected:
  // Steps until the request is over, giving the server real time to answer.
  void Finish(const HttpRequest& request) {
    // Real time, not game time, limits the wait: the server's thread does not follow the engine's
    // steps.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
      Step();
      std::this_thread::sleep_for(1ms);
    }
    // A failed ASSERT leaves only this helper; the calling test still goes on to its own checks.
    ASSERT_TRUE(request.IsDone());
  }

  Server server;
};

TEST_F(HttpTest, RequestsEndInTheirOwnWays) {
  // A port that was free a moment ago, and that nobody listens on.
  const std::string closed = [] {
    // Port 0 asks the system for a free port, getsockname tells which one it chose, and closing
    // the socket leaves that port without a listener.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }();
  // Status stays 0 when no reply came. An error status keeps the page's text, while a reply over
  // the limit keeps its status of 200 but gives no text.
  struct Case {
    const char* name;
    std::function<HttpRequest()> send;
    HttpError error;
    int status;
    std::string text;
  };
  // The limit is inclusive: 5000 bytes fail against 4000 here but pass against exactly 5000 in a
  // later case.
  const HttpOptions small{.maxReplyBytes = 4000};
  const Case cases[] = {
      {"a form and its reply",
       [&] {
         return Http::Post(server.Url("/echo"), {{"name", "Mina"}, {"note", "fresh & cold = 100%"}});
       },
       HttpError::None, 200, "Mina|fresh & cold = 100%"},
      {"an error status", [&] { return Http::Fetch(server.Url("/missing")); }, HttpError::Status, 404,
       "no such page"},
      {"a timeout", [&] { return Http::Fetch(server.Url("/slow"), {.timeout = 0.2f}); }, HttpError::Timeout,
       0, ""},
      {"a reply of known length over the limit", [&] { return Http::Fetch(server.Url("/large"), small); },
       HttpError::TooLarge, 200, ""},
      {"a streamed reply over the limit", [&] { return Http::Fetch(server.Url("/stream"), small); },
       HttpError::TooLarge, 200, ""},
      {"a reply just within the limit",
       [&] { return Http::Fetch(server.Url("/large"), {.maxReplyBytes = 5000}); }, HttpError::None, 200,
       std::string(5000, 'x')},
      {"nobody listening", [&] { return Http::Fetch(closed); }, HttpError::Unreachable, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpRequest request = c.send();
    // Sending never completes a request on the spot, so a caller has time to store the handle
    // first.
    EXPECT_FALSE(request.IsDone());
    Finish(request);
    EXPECT_EQ(request.Error(), c.error);
    EXPECT_EQ(request.Status(), c.status);
    EXPECT_EQ(request.Text(), c.text);
  }
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
  // Declared before the server that uses it, so it is also freed after that server has stopped.
  const SelfSigned certificate;
  const Server secure(certificate);
  const HttpRequest request = Http::Post(secure.Url("/echo"), {{"name", "Mina"}});
  Finish(request);
  EXPECT_EQ(request.Error(), HttpError::Failed);
  EXPECT_EQ(request.Text(), "");
}

TEST_F(HttpTest, WithoutANetworkNothingIsSent) {
  // The server is up and would answer, so the error below can come only from this switch.
  Http::SetReachable(false);
  EXPECT_FALSE(Http::IsReachable());
  int told = 0;
  const HttpRequest request = Http::Post(server.Url("/echo"), {}, {}, {this, [&](HttpRequest) { ++told; }});
  EXPECT_FALSE(request.IsDone());
  // The failure is delivered in the next step rather than inside Post, and the callback hears of
  // it exactly once.
  Step();
  EXPECT_EQ(request.Error(), HttpError::Unreachable);
  EXPECT_EQ(told, 1);
}

TEST_F(HttpTest, RepliesComeInAPauseToRoutinesAndCallbacks) {
  struct Caller : Component {
    // The address is taken by value: the routine lives on past the call, when the caller's
    // temporary string is gone.
    Routine Ask(std::string url) {
      const HttpRequest request = Http::Post(url, {{"name", "Ari"}});
      co_await request;
      heard = request.Text();
    }
    std::string heard;
  };
  // At scale 0 timed waits stand still, but replies must still arrive, or a paused game could not
  // talk to its server.
  Time::SetScale(0);
  Caller& caller = Root().AddChild("caller").Add<Caller>();
  const RoutineHandle asking = caller.Run(caller.Ask(server.Url("/echo")));
  std::string called;
  const HttpRequest second = Http::Post(server.Url("/echo"), {{"note", "two"}}, {},
                                        {this, [&](HttpRequest done) { called = done.Text(); }});
  Finish(second);
  // The two requests may end in either order, so the routine needs a wait of its own after the
  // second request is done.
  StepUntil([&] { return asking.IsDone(); });
  EXPECT_EQ(caller.heard, "Ari|");
  EXPECT_EQ(called, "|two");
  Time::SetScale(1);
}

TEST_F(HttpTest, ACancelledRequestNeverFinishes) {
  int told = 0;
  const HttpRequest request = Http::Fetch(server.Url("/slow"), {}, {this, [&](HttpRequest) { ++told; }});
  Step();
  request.Cancel();
  Wait(1);
  // Cancelling does not count as finishing: code that polls IsDone, as Finish does, would wait in
  // vain for such a request.
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace squeeze
