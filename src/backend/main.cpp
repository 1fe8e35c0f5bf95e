// squeeze-server: the game server on its own, for a machine that serves many players, and the operator's
// commands, which change its database while it runs.
#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "backend/server.h"
#include "backend/store.h"

namespace {

using namespace squeeze::backend;

// What the parser fills in for a gift, before GiftOf checks it and turns it into a Gift. The gift
// command and "coupon add" each have their own.
struct GiftOptions {
  std::string kind;
  int64_t object = 0;
  int64_t quantity = 0;
  std::string message;
};

// The gift kinds by the names the operator types, as the game's mailbox grants them.
constexpr std::pair<std::string_view, int> kGiftKinds[] = {
    {"gold", 102}, {"cp", 104}, {"ingredient", 106}, {"item", 107}};

// The options keep references to the fields of gift, so it must outlive the parsing. --object is
// not marked as required, since that depends on the kind; GiftOf checks it.
void AddGiftOptions(CLI::App& command, GiftOptions& gift) {
  command.add_option("--kind", gift.kind, "What the gift is")
      ->required()
      ->check(CLI::IsMember({"gold", "cp", "ingredient", "item"}));
  command.add_option("--object", gift.object,
                     "For an ingredient its number (1 and up), for an item its nine-digit id");
  command.add_option("--quantity", gift.quantity, "How much or how many")
      ->required()
      ->check(CLI::Range(1, 1000000000));
  command.add_option("--message", gift.message, "The text the player reads with it");
}

// Call it inside main's try block, as it may throw a CLI error after parsing is over. Kind
// "ingredient" with object 3 and quantity 5 gives {106, 3, 5}.
Gift GiftOf(const GiftOptions& options) {
  Gift gift{.object = options.object, .quantity = options.quantity};
  // IsMember in AddGiftOptions has already refused any name not in this table. A new kind must be
  // added in both places, or it is refused there or finds no number here.
  for (const auto& [name, kind] : kGiftKinds)
    if (name == options.kind) gift.kind = kind;
  const bool needsObject = gift.kind == 106 || gift.kind == 107;
  if (needsObject && options.object <= 0)
    throw CLI::ValidationError("--object", "an ingredient or item needs its number");
  // Gold and CP have no object, so a number given with them is dropped.
  if (!needsObject) gift.object = 0;
  return gift;
}

// Coupon codes are stored in upper case because SetCoupon folds what the player types in the same
// way before looking it up.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Linux keeps a link to the running program here, so the result does not depend on the working
// directory. If the link cannot be read, the path is empty.
std::filesystem::path ProgramFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

// Beside the program in a build; under share/ once installed, as the game finds them.
std::filesystem::path ResourceFolder() {
  // For a program in /usr/bin without such a folder beside it, the result is
  // /usr/share/squeeze-and-sail/resources. That second path is returned without a check that it
  // exists.
  const std::filesystem::path built = ProgramFolder() / "resources";
  std::error_code ignored;
  if (std::filesystem::is_directory(built, ignored)) return built;
  return ProgramFolder().parent_path() / "share" / "squeeze-and-sail" / "resources";
}

// Runs until SIGTERM or SIGINT arrives. A server that cannot listen throws from its constructor,
// and main reports that and returns 1.
int Serve(ServerOptions options, const std::string& resources) {
  // This must come before the Server is made, which takes its own copy of the settings.
  UseResources(options.settings, resources);
  if (options.settings.products.empty())
    fmt::print(stderr, "No catalogue in {}: every purchase is refused.\n", resources);
  // The signals are waited for here, not handled: the server's threads never see them.
  sigset_t stops;
  // Blocked before the server is made, because new threads inherit the signal mask. A thread
  // started earlier could take the signal and end the process without a proper stop.
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  Server server(options);
  fmt::print("Listening on {}\n", server.Address());
  // Output to a pipe or file is held back in a buffer, and a program waiting to read the port
  // would otherwise wait until the server ends.
  std::fflush(stdout);
  int signal = 0;
  // Returns when either signal is pending, even one that arrived before this call. Stop then ends
  // the listening loop and joins its thread.
  sigwait(&stops, &signal);
  server.Stop();
  fmt::print(stderr, "Stopped.\n");
  return 0;
}

}  // namespace

// Without a command the program serves; with one it opens the same database, makes the change and
// ends. Values are bound to local variables first, then parsed, and only then checked against each
// other and used.
int main(int argc, char** argv) {
  ServerOptions options;
  std::string button = "game";
  // Worked out before the options are declared, so that --help can show it as the default.
  std::string resources = ResourceFolder().string();
  CLI::App app(
      "The Squeeze & Sail game server. Logs a line a request to standard error.\n"
      "The commands below change a server's database, also while it runs; each has its own --help.");
  app.failure_message(CLI::FailureMessage::help);
  // Lets an option of the program, such as --data-dir, stand after a command. Subcommands inherit
  // this when they are added, so it must be set before them.
  app.fallthrough();
  // None at all is allowed, since that is how the server itself is started.
  app.require_subcommand(0, 1);
  app.add_option("--data-dir", options.dataFolder, "Where the database lives")->required();
  // Not marked as required, because the commands do without it; it is asked for below, when there
  // is no command.
  app.add_option("--port", options.port, "The port to listen on; 0 for any free one, which is printed");
  app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  app.add_option("--notice", options.settings.noticeUrl, "The address of a notice shown at the title");
  app.add_option("--notice-button", button,
                 "The notice's one button: \"game\" goes on, \"quit\" closes the game")
      ->check(CLI::IsMember({"game", "quit"}))
      ->capture_default_str();
  app.add_option("--min-version", options.settings.minimumVersion, "Older versions of the game must update");
  app.add_option("--update-url", options.settings.updateUrl, "Where a game that must update is sent");
  app.add_flag("--purchases", options.settings.purchases,
               "Accept purchases: each mails its reward, and none takes money");
  app.add_option("--review-url", options.settings.reviewUrl, "Where a player who agrees to review is sent");
  app.add_option("--resources", resources,
                 "The game's compiled resources: its shop catalogue and the texts of the server's pages")
      ->capture_default_str();

  // ---- The operator's commands
  GiftOptions gift;
  // 0 stands for no player given.
  int64_t user = 0;
  bool everyone = false;
  CLI::App& giftCommand =
      *app.add_subcommand("gift", "Mail a gift to one player, or to every player there is now");
  AddGiftOptions(giftCommand, gift);
  CLI::Option* userOption = giftCommand.add_option("--user", user, "The player's user id");
  giftCommand.add_flag("--all", everyone, "Every account")->excludes(userOption);

  CLI::App& couponCommand = *app.add_subcommand("coupon", "Make, remove or list coupons");
  couponCommand.require_subcommand(1);
  // Shared by "add" and "remove", since a single run can take just one of them. The variables url
  // and clear further down are shared between commands in the same way.
  std::string code;
  std::string ends;
  GiftOptions couponGift;
  CLI::App& couponAdd =
      *couponCommand.add_subcommand("add", "Make a coupon, or change one; each player may use it once");
  couponAdd.add_option("code", code, "Up to 12 letters or digits; players may type it in any case")
      ->required()
      ->check([](const std::string& text) {
        // The same rule as SetCoupon applies to what a player sends; a code outside it could be
        // stored but not redeemed. For the parser an empty string means that the value is
        // accepted, and any other text is the error.
        const bool plain = !text.empty() && text.size() <= 12 &&
                           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
        return plain ? std::string() : std::string("up to 12 letters or digits");
      });
  AddGiftOptions(couponAdd, couponGift);
  couponAdd
      .add_option("--ends", ends, "When it stops working, \"YYYY-MM-DD HH:MM:SS\" in UTC; never unless given")
      ->check([](const std::string& text) {
        // A 0 stands for any digit, and every other character must match as it is. So "2030-01-31
        // 23:59:59" passes, while "2030-1-31 23:59:59" fails on its length before any character is
        // compared.
        constexpr std::string_view kShape = "0000-00-00 00:00:00";
        bool fits = text.size() == kShape.size();
        for (size_t i = 0; fits && i < text.size(); ++i)
          fits = kShape[i] == '0' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                  : text[i] == kShape[i];
        return fits ? std::string() : std::string("a time written YYYY-MM-DD HH:MM:SS");
      });
  CLI::App& couponRemove = *couponCommand.add_subcommand("remove", "Remove a coupon");
  couponRemove.add_option("code", code, "The coupon")->required();
  CLI::App& couponList = *couponCommand.add_subcommand("list", "List the coupons");

  CLI::App& noticeCommand =
      *app.add_subcommand("notice", "Add, remove or list the notices shown in the game");
  noticeCommand.require_subcommand(1);
  std::string url;
  int64_t number = 0;
  CLI::App& noticeAdd = *noticeCommand.add_subcommand("add", "Add a notice page; prints its number");
  noticeAdd.add_option("url", url, "An http or https address")
      ->required()
      ->check([](const std::string& text) {
        // Just the start of the address is looked at, and in lower case.
        return text.starts_with("http://") || text.starts_with("https://")
                   ? std::string()
                   : std::string("an http or https address");
      });
  CLI::App& noticeRemove = *noticeCommand.add_subcommand("remove", "Remove a notice by its number");
  noticeRemove.add_option("number", number, "As the list shows it")->required();
  CLI::App& noticeList = *noticeCommand.add_subcommand("list", "List the notices");

  std::string version;
  std::string updateUrl;
  bool clear = false;
  CLI::App& versionCommand = *app.add_subcommand(
      "min-version", "Make older versions of the game update first, or let every version in");
  // Optional for the parser, since --clear takes its place; that one of the two was given is
  // checked after parsing.
  CLI::Option* versionOption = versionCommand.add_option("version", version, "Such as 1.2.0");
  versionCommand.add_option("--update-url", updateUrl, "Where such a game sends its player");
  versionCommand.add_flag("--clear", clear, "Let every version in, as the command line says")
      ->excludes(versionOption);

  std::string state;
  CLI::App& purchasesCommand = *app.add_subcommand("purchases", "Accept purchases, or refuse them");
  purchasesCommand.add_option("state", state, "on or off")->required()->check(CLI::IsMember({"on", "off"}));

  CLI::App& reviewCommand = *app.add_subcommand("review", "Where a player who agrees to review is sent");
  // Has no check of its own here; the address is checked once it is known whether --clear was
  // given.
  CLI::Option* reviewOption = reviewCommand.add_option("url", url, "An http or https address");
  reviewCommand.add_flag("--clear", clear, "Offer no review")->excludes(reviewOption);

  // With an empty filter this lists every command added so far, parsed or not, so the loop must
  // stay below the last of them. Called without an argument, as further down, it lists those found
  // on the command line.
  for (CLI::App* command : app.get_subcommands({}))
    command->footer("With --data-dir DIR, the server's folder; the running server sees the change at once.");
  // This macro returns from main by itself on a parse error and after --help.
  CLI11_PARSE(app, argc, argv);
  // The button's text has its final value only after parsing.
  options.settings.noticeQuits = button == "quit";

  try {
    if (app.get_subcommands().empty()) {
      if (app.count("--port") == 0) throw CLI::RequiredError("--port");
      return Serve(options, resources);
    }
    // The same path as the Server's own store, so the change lands in the database that a running
    // server reads.
    Store store(options.dataFolder / Server::kDatabase);
    // A command converts to true when it was on the command line.
    if (giftCommand) {
      // The parser refuses --user and --all together, but not the lack of both, which is caught
      // here.
      if (!everyone && user <= 0) throw CLI::RequiredError("--user or --all");
      // GiftOf throws on a missing object number, before any mail is posted.
      const MailEntry mail{.type = 1, .gift = GiftOf(gift), .message = gift.message};
      if (everyone) {
        fmt::print("Mailed {} players.\n", store.PostMailToAll(mail));
      } else {
        // Checked first, so that a mistyped id gives an error and no mail.
        if (!store.FindAccount(user)) throw std::runtime_error(fmt::format("there is no player {}", user));
        fmt::print("Mailed player {}: mail {}.\n", user, store.PostMail(user, mail));
      }
    } else if (couponAdd) {
      // The end time goes in as text, empty when the coupon has no end.
      store.PutCoupon({Upper(code), GiftOf(couponGift), couponGift.message, ends});
      fmt::print("Coupon {} is on.\n", Upper(code));
    } else if (couponRemove) {
      if (!store.RemoveCoupon(Upper(code))) throw std::runtime_error("there is no such coupon");
      fmt::print("Coupon {} is gone.\n", Upper(code));
    } else if (couponList) {
      for (const Coupon& coupon : store.Coupons())
        fmt::print("{}  kind {} object {} quantity {}  ends {}  {}\n", coupon.code, coupon.gift.kind,
                   coupon.gift.object, coupon.gift.quantity, coupon.ends.empty() ? "never" : coupon.ends,
                   coupon.message);
    } else if (noticeAdd) {
      fmt::print("Notice {} is on.\n", store.AddNotice(url));
    } else if (noticeRemove) {
      if (!store.RemoveNotice(number)) throw std::runtime_error("there is no such notice");
      fmt::print("Notice {} is gone.\n", number);
    } else if (noticeList) {
      for (const Notice& notice : store.Notices()) fmt::print("{}  {}\n", notice.number, notice.url);
    } else if (versionCommand) {
      if (!clear && version.empty()) throw CLI::RequiredError("version or --clear");
      // Clearing is stored as an empty value.
      store.SetOperatorValue(operator_key::kMinimumVersion, clear ? "" : version);
      // A new version given without an address keeps the stored one: "min-version 1.3.0" alone
      // changes just the version.
      if (clear || !updateUrl.empty())
        store.SetOperatorValue(operator_key::kUpdateUrl, clear ? "" : updateUrl);
      if (clear) {
        fmt::print("Every version is let in.\n");
      } else {
        fmt::print("Versions below {} must update.\n", version);
      }
    } else if (purchasesCommand) {
      // The parser has let through nothing but "on" or "off".
      store.SetOperatorValue(operator_key::kPurchases, state);
      fmt::print("Purchases are {}.\n", state);
    } else if (reviewCommand) {
      // An address that was left out is empty and fails this test too, so running the command with
      // neither an address nor --clear ends here.
      if (!clear && !url.starts_with("http://") && !url.starts_with("https://"))
        throw CLI::ValidationError("url", "an http or https address, or --clear");
      // The server looks this value up at each review visit, so it needs no restart.
      store.SetOperatorValue(operator_key::kReviewUrl, clear ? "" : url);
      if (clear) {
        fmt::print("No review is offered.\n");
      } else {
        fmt::print("Reviews go to {}.\n", url);
      }
    }
  } catch (const CLI::Error& error) {
    // This must stand before the handler below, since CLI errors are standard exceptions as well.
    // It prints the message and gives the parser's own exit code, as for a mistake found while
    // parsing.
    return app.exit(error);
  } catch (const std::exception& failure) {
    // Anything else ends here with exit code 1, such as an unknown player or coupon, or a server
    // that cannot listen.
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
  return 0;
}
