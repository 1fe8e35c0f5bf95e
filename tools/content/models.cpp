/*
 * Turns model and character sources into packed models, each added to the build as an entry of its
 * own. The entries share one ModelSources, which holds the palette and the joined library, and its
 * fingerprint is part of the inputs of each, so an edit to the palette or to a kit piece reaches
 * them all. A character, from its own file or from a row of the cast, is reduced to a
 * ModelChoices, which ReadModel applies to the single model kit/figure.
 */
#include <map>
#include <set>

#include "content/compilers.h"

namespace squeeze::content {

// A character is a few lines that choose from the kit: a piece for each slot of the figure, and colours.
//
//   body overalls
//   hair bob
//   hat straw
//   skin fair
//   colors main=red second=teal hair=wood_dark
ModelChoices ReadCharacter(const std::vector<Line>& lines, const Palette& palette) {
  static const std::map<std::string_view, Color> kSkins = {
      {"fair", Color::Hex(0xFFD9B8)}, {"tan", Color::Hex(0xF2BE94)}, {"brown", Color::Hex(0xC98E62)}};
  ModelChoices choices;
  for (const Line& line : lines) {
    if (line.keyword == "colors") {
      if (!line.words.empty()) line.Fail("colors takes only name=colour options");
      for (const auto& [name, value] : line.options) choices.colors[name] = palette.Parse(value);
    } else if (line.keyword == "skin") {
      line.Expect(1, 1);
      // Skin is stored as an ordinary colour, so the figure reaches it as $skin.
      choices.colors["skin"] = line.Word(0).OneOf(kSkins);
    } else if (line.keyword == "body" || line.keyword == "hair" || line.keyword == "hat" ||
               line.keyword == "hand" || line.keyword == "face") {
      line.Expect(1, 1);
      // The piece is not looked up here: "hat straw" only stores straw under hat, and the reader
      // fails on an unknown kit/hat/straw when a slot line asks for it. A repeated slot keeps its
      // last piece.
      choices.slots[line.keyword] = line.Word(0).text;
    } else {
      line.Fail("\"{}\" is not part of a character: body, hair, hat, hand, face, skin or colors",
                line.keyword);
    }
  }
  return choices;
}

ModelSources::ModelSources(const Build& build)
    : palette(ReadSource(build.ContentFolder() / "palette.txt")),
      library(ReadModelLibrary(build.ContentFolder() / "models")) {
  for (auto& [name, lines] : ReadModelLibrary(build.ContentFolder() / "kit", "kit/")) library[name] = lines;
  fingerprint.AddFiles({build.ContentFolder() / "palette.txt"});
  // The library is a sorted map, so the fingerprint does not depend on the order in which the
  // folders were walked.
  for (const auto& [name, lines] : library) {
    fingerprint.Add(name);
    for (const Line& line : lines) fingerprint.Add(line);
  }
}

namespace {

// One row of the cast: `cast INDEX BODY HAIR HAT SKIN colours`.
ModelChoices ReadCastRow(const Line& row, const Palette& palette) {
  // Rewrites the row as the lines of a character file, so that both forms go through
  // ReadCharacter. "cast 7 overalls bob - fair main=red" becomes body overalls, hair bob, skin
  // fair and colors main=red.
  row.Expect(5, 5, {"main", "second", "hair", "shoes", "hat"});
  std::vector<Line> lines;
  const auto piece = [&](const char* keyword, const Value& word) {
    Line line;
    // Keeps the word's own place, so that a mistake is reported where it stands in the row.
    static_cast<Place&>(line) = word;
    line.keyword = keyword;
    line.words = {word};
    lines.push_back(line);
  };
  piece("body", row.Word(1));
  piece("hair", row.Word(2));
  // Without a hat line the slot stays unset, and the reader then adds nothing for it.
  if (row.Word(3).text != "-") piece("hat", row.Word(3));
  piece("skin", row.Word(4));
  Line colors;
  static_cast<Place&>(colors) = row;
  colors.keyword = "colors";
  colors.options = row.options;
  lines.push_back(colors);
  return ReadCharacter(lines, palette);
}

void AddCast(Build& build, const std::shared_ptr<const ModelSources>& sources, const Path& file) {
  // All rows share the fingerprint of the whole file, so editing one changes the inputs of every
  // row.
  Fingerprint inputs = sources->fingerprint;
  inputs.AddFiles({file});
  const std::vector<Line> rows = ReadSource(file);
  // Points into rows, which must not change while this is in use.
  std::map<std::string, const Line*> looks;
  std::set<int> indices;
  std::set<int> specials;
  for (const Line& row : rows) {
    if (row.keyword != "cast" && row.keyword != "special")
      row.Fail("\"{}\" is not a row of the cast: cast|special INDEX BODY HAIR HAT SKIN", row.keyword);
    row.Expect(5, 5, {"main", "second", "hair", "shoes", "hat"});
    const int index = row.Word(0).Int();
    const bool special = row.keyword == "special";
    if (!special && (index < 0 || index > 78)) row.Word(0).Fail("the cast is numbered 0 to 78");
    if (special && (index < 0 || index > 5)) row.Word(0).Fail("the special customers are numbered 0 to 5");
    // The two kinds are numbered apart: cast 3 and special 3 may both exist.
    if (!(special ? specials : indices).insert(index).second) row.Word(0).Fail("{} has a row already", index);
    // Everyone must be told apart at a glance.
    std::string look;
    // Starts after the index and leaves out the keyword, so a special customer may not look like
    // one of the cast either. Colours are compared as written, not by value.
    for (size_t i = 1; i < row.words.size(); ++i) look += row.words[i].text + " ";
    for (const auto& [name, value] : row.options) look += name + "=" + value.text + " ";
    if (const auto [same, fresh] = looks.emplace(look, &row); !fresh)
      row.Fail("looks the same as {} on line {}", same->second->Word(0).text, same->second->line);
  }
  for (const Line& row : rows) {
    const std::string name = row.keyword == "special" ? fmt::format("special/{}", row.Word(0).Int())
                                                      : fmt::format("cast/{:02}", row.Word(0).Int());
    // The row is captured by copy, since rows ends with this function.
    build.Add("Models/" + name, inputs, [sources, row, name] {
      const auto figure = sources->library.find("kit/figure");
      if (figure == sources->library.end()) row.Fail("the kit has no figure: content/kit/figure.txt");
      const Model model =
          ReadModel(figure->second, sources->palette, sources->library, ReadCastRow(row, sources->palette));
      return Products{{"Models/" + name + ".bin", Pack(model)}};
    });
  }
}

}  // namespace

void AddModels(Build& build) {
  const auto sources = std::make_shared<const ModelSources>(build);
  for (const auto& [name, lines] : sources->library) {
    // Kit pieces get no output of their own; they are drawn through the models that name them.
    if (name.starts_with("kit/")) continue;
    build.Add("Models/" + name, sources->fingerprint, [sources, name = name] {
      // With no choices given, colours come from the model's own defaults and its slots stay
      // empty.
      const Model model = ReadModel(sources->library.at(name), sources->palette, sources->library);
      return Products{{"Models/" + name + ".bin", Pack(model)}};
    });
  }
  for (const Path& file : build.Sources("characters", ".txt")) {
    const std::string name = file.stem().string();
    // This name is reserved for the table of many characters, which gives an entry for each row
    // and none for the file itself.
    if (name == "cast") {
      AddCast(build, sources, file);
      continue;
    }
    Fingerprint inputs = sources->fingerprint;
    inputs.AddFiles({file});
    build.Add("Models/" + name, inputs, [sources, file, name] {
      const std::vector<Line> lines = ReadSource(file);
      const auto figure = sources->library.find("kit/figure");
      if (figure == sources->library.end()) Place{file}.Fail("the kit has no figure: content/kit/figure.txt");
      const Model model = ReadModel(figure->second, sources->palette, sources->library,
                                    ReadCharacter(lines, sources->palette));
      return Products{{"Models/" + name + ".bin", Pack(model)}};
    });
  }
}

}  // namespace squeeze::content
