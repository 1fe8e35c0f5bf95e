// The shop's products as the server delivers them, read from the game's compiled catalogue.
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/settings.h"

namespace squeeze::backend {

std::vector<Product> LoadCatalogue(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json table = nlohmann::json::parse(text.str(), nullptr, false);
  if (!table.is_object() || !table.contains("CashShopProduct") || !table["CashShopProduct"].is_array())
    return {};
  std::vector<Product> products;
  try {
    for (const nlohmann::json& row : table["CashShopProduct"])
      products.push_back({.number = row.at("Product No").get<int>(),
                          .category = row.at("Category").get<int>(),
                          .rewardType = row.at("Reward Type").get<int>(),
                          .rewardNo = row.at("Reward No").get<int64_t>(),
                          .rewardQty = row.at("Reward Qty").get<int64_t>(),
                          .cpPriced = row.at("Price Type").get<int>() == 2,
                          .regular = row.at("Regular Product").get<int>() == 1});
  } catch (const nlohmann::json::exception&) {
    return {};
  }
  return products;
}

void UseResources(ServerSettings& settings, const std::string& resourceFolder) {
  settings.resourceFolder = resourceFolder;
  settings.products = LoadCatalogue(resourceFolder + "/Json/CashShopData.json");
}

ServerSettings OwnServerSettings(const std::string& resourceFolder) {
  ServerSettings settings{.purchases = true};
  UseResources(settings, resourceFolder);
  return settings;
}

namespace {

// A text of the game's table in one language: "key*text" lines, a written "\\n" for a line break.
std::optional<std::string> GameText(const std::string& folder, std::string_view suffix,
                                    std::string_view key) {
  std::ifstream in(folder + "/Script" + std::string(suffix) + "/gametext.txt", std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != '*') continue;
    return line.substr(key.size() + 1);
  }
  return std::nullopt;
}

std::string Html(std::string_view text) {
  std::string html;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      html += "<br>";
      ++i;
    } else if (c == '&') {
      html += "&amp;";
    } else if (c == '<') {
      html += "&lt;";
    } else if (c == '>') {
      html += "&gt;";
    } else if (c == '"') {
      html += "&quot;";
    } else {
      html += c;
    }
  }
  return html;
}

}  // namespace

std::optional<std::string> OwnPage(const ServerSettings& settings, std::string_view page) {
  // The shop's page of purchases and refunds, in each of the game's languages.
  static constexpr std::pair<std::string_view, std::string_view> kRefundPages[] = {
      {"refund_policy.html", ""},
      {"refund_policy_en.html", "_en"},
      {"refund_policy_jp.html", "_jp"},
      {"refund_policy_ch-simp.html", "_ch-simp"},
      {"refund_policy_ch-trad.html", "_ch-trad"}};
  static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
      {"", "ko"}, {"_en", "en"}, {"_jp", "ja"}, {"_ch-simp", "zh-Hans"}, {"_ch-trad", "zh-Hant"}};
  if (settings.resourceFolder.empty()) return std::nullopt;
  for (const auto& [name, suffix] : kRefundPages) {
    if (name != page) continue;
    const auto title = GameText(settings.resourceFolder, suffix, "refund_policy_title");
    const auto text = GameText(settings.resourceFolder, suffix, "refund_policy_text");
    if (!title || !text) return std::nullopt;
    std::string_view language = "en";
    for (const auto& [known, code] : kLanguages)
      if (known == suffix) language = code;
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(language) +
           "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\"><title>" +
           Html(*title) + "</title></head><body><h1>" + Html(*title) + "</h1><p>" + Html(*text) +
           "</p></body></html>\n";
  }
  return std::nullopt;
}

}  // namespace squeeze::backend
