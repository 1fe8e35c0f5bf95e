/*
 * Turns song and effect sources into build jobs that each make one Ogg file, and lists how loud
 * the parts of songs are. Both entry points start from the same scan, which refuses wrong
 * keywords, unfit names and names used twice. AddSoundJobs reads each song once up front, and its
 * job later reads it again, renders, measures, judges and encodes it. DescribeMixes renders songs
 * too, but judges and encodes nothing.
 */
#include "content/sound_compiler.h"

#include <map>

#include <fmt/format.h>

#include "content/effect_recipe.h"
#include "content/song_score.h"
#include "content/sound_facts.h"
#include "content/sound_file.h"

namespace squeeze::content {
namespace {

struct SoundSource {
  std::string name;
  Line line;
  bool isSong;
};

// All the sounds written under the content folder, each name once.
std::vector<SoundSource> ReadSoundSources(const Build& build) {
  std::vector<SoundSource> sources;
  // One map serves both folders, since a song and an effect of the same name would become the same
  // Ogg file.
  std::map<std::string, Place> made;
  constexpr std::pair<const char*, const char*> kKinds[] = {{"sound/music", ".song"},
                                                            {"sound/effects", ".sfx"}};
  for (const auto& [folder, extension] : kKinds) {
    const bool isSong = std::string_view(extension) == ".song";
    const char* keyword = isSong ? "song" : "effect";
    for (const Path& file : build.Sources(folder, extension)) {
      for (Line& line : ReadSource(file)) {
        if (line.keyword != keyword)
          line.Fail("a {} file holds {} lines, not \"{}\"", extension, keyword, line.keyword);
        const std::string& name = line.Word(0).text;
        // The name goes into the product's path, so separators, dots and spaces are refused.
        if (name.find_first_of("/\\. ") != std::string::npos)
          line.Word(0).Fail("a sound's name is a plain word");
        const auto [earlier, isNew] = made.emplace(name, line);
        if (!isNew)
          line.Fail("{} is made already, at {}:{}", name, earlier->second.file, earlier->second.line);
        // Braces are evaluated from left to right, so the name is copied before the line it may
        // refer into is moved away.
        sources.push_back({name, std::move(line), isSong});
      }
    }
  }
  return sources;
}

}  // namespace

void AddSoundJobs(Build& build) {
  for (SoundSource& source : ReadSoundSources(build)) {
    // Reading a score is quick, so its mistakes show before any sound is made.
    if (source.isSong) ReadSong(source.line);
    const std::string name = "Sound/" + source.name;
    // Taken before the source moves into the job.
    const Fingerprint inputs = Fingerprint().Add(source.line);
    build.Add(name, inputs, [source = std::move(source), name] {
      const SoundBuffer sound = source.isSong ? RenderSong(ReadSong(source.line)) : RenderEffect(source.line);
      // A sound the ear would not forgive does not ship.
      const std::string wrong = source.isSong ? Judge(Measure(sound), SoundUse::Music, kMusicLoudness)
                                              : Judge(Measure(sound), SoundUse::Effect,
                                                      kEffectLoudness + source.line.Get("level", 0.f));
      // An effect's own level shifts what it is held to: level=-4 means -15 - 4 = -19, and with a
      // tolerance of 3 it passes from -22 to -16.
      if (!wrong.empty()) source.line.Fail("{} {}", source.name, wrong);
      return Products{{name + ".ogg", EncodeOgg(sound)}};
    });
  }
}

std::vector<std::string> DescribeMixes(const Build& build, const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const SoundSource& source : ReadSoundSources(build)) {
    // An empty list of names asks for every song.
    if (!source.isSong || (!names.empty() && std::ranges::count(names, source.name) == 0)) continue;
    const Song song = ReadSong(source.line);
    std::vector<float> levels;
    // The rendered sound is dropped; the call is for the levels, which the rows below match to
    // song.parts by index.
    RenderSong(song, &levels);
    lines.push_back(source.name + ":");
    for (size_t i = 0; i < song.parts.size(); ++i) {
      lines.push_back(fmt::format("  {:<12} {:<13} {:>6.1f} dB", song.parts[i].name,
                                  song.parts[i].instrument->name, levels[i]));
    }
  }
  return lines;
}

}  // namespace squeeze::content
