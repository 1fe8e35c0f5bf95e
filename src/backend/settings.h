#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace squeeze::backend {

// A product of the shop as a purchase delivers it, from the game's own catalogue.
struct Product {
  int number = 0;
  int category = 0;    // 4: the free video's, never bought
  int rewardType = 0;  // 101 gold, 104 CP, 107 an item
  int64_t rewardNo = 0;
  int64_t rewardQty = 0;
  bool cpPriced = false;  // bought in the game with CP, never here
  bool regular = false;   // owned for good; without an item it turns the ads off
};

// What the operator sets for a run of the server.
struct ServerSettings {
  // A notice shown at the title before anything else; "" for none.
  std::string noticeUrl;
  // The notice's one button quits the game when true, and lets the player go on (after the version
  // check) when false.
  bool noticeQuits = false;
  // Versions below this must update first; "" lets every version in.
  std::string minimumVersion;
  // Where the game sends a player who must update.
  std::string updateUrl;
  // Purchases are refused unless this is on. None takes money: each only mails its reward.
  bool purchases = false;
  // Where a review visit is sent; "" offers no review.
  std::string reviewUrl;
  // What a purchase delivers.
  std::vector<Product> products;
};

// The products of the game's compiled catalogue ("CashShopData"); none when the file is missing or does
// not read, which refuses every purchase.
std::vector<Product> LoadCatalogue(const std::string& file);

// The settings of the server that the game runs inside itself for its one player: purchases on, with the
// catalogue of the resources beside it.
ServerSettings OwnServerSettings(const std::string& resourceFolder);

// Operator's keys in the database, which override the settings of the command line while the server runs.
namespace operator_key {
inline constexpr std::string_view kMinimumVersion = "min_version";
inline constexpr std::string_view kUpdateUrl = "update_url";
inline constexpr std::string_view kPurchases = "purchases";  // "on" or "off"
inline constexpr std::string_view kReviewUrl = "review_url";
}  // namespace operator_key

// Compares dotted version numbers part by part as numbers: "1.10" is above "1.9". Below zero when a is
// older, zero when equal, above zero when newer. A part that is not a number counts as 0.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace squeeze::backend
