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
      choices.colors["skin"] = line.Word(0).OneOf(kSkins);
    } else if (line.keyword == "body" || line.keyword == "hair" || line.keyword == "hat" ||
               line.keyword == "hand" || line.keyword == "face") {
      line.Expect(1, 1);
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
  for (const auto& [name, lines] : library) {
    fingerprint.Add(name);
    for (const Line& line : lines) fingerprint.Add(line);
  }
}

void AddModels(Build& build) {
  const auto sources = std::make_shared<const ModelSources>(build);
  for (const auto& [name, lines] : sources->library) {
    if (name.starts_with("kit/")) continue;
    build.Add("Models/" + name, sources->fingerprint, [sources, name = name] {
      const Model model = ReadModel(sources->library.at(name), sources->palette, sources->library);
      return Products{{"Models/" + name + ".bin", Pack(model)}};
    });
  }
  for (const Path& file : build.Sources("characters", ".txt")) {
    const std::string name = file.stem().string();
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
