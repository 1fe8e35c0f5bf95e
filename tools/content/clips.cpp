/*
 * Turns text sources into packed clip sets, one job and one resource for each source file.
 * ReadClipSet walks the clip lines, ReadClip the tracks and events below each, and ReadTrack the
 * keys below each track. A clip's length is read before its children, because keys and events are
 * checked against it. Mistakes are reported through the line or value at fault, which knows its
 * place in the source.
 */
#include "content/compilers.h"
#include "engine/animation/clip.h"
#include "engine/base/text.h"

// The clip format: clips, their tracks and their keys, and events by name.
//
//   clip walk 0.6 loop when=iState:1 blend=0.15    (also: when=iState:1,iState:9 trigger=wave next=idle)
//     track arm_l angles                          (a part, or self; position angles scale tint alpha active)
//       0 -30,0,0
//       0.3 30,0,0 ease=smooth
//     event 0.3 step
namespace squeeze::content {
namespace {

using Property = Clip::Property;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"position", Property::Position}, {"angles", Property::Angles}, {"scale", Property::Scale},
    {"tint", Property::Tint},         {"alpha", Property::Alpha},   {"active", Property::Active},
};

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", Ease::Linear},      {"smooth", Ease::Smooth},        {"jump", Ease::Jump},
    {"in-cubic", Ease::InCubic},   {"out-cubic", Ease::OutCubic},   {"in-out-cubic", Ease::InOutCubic},
    {"in-quart", Ease::InQuart},   {"out-quart", Ease::OutQuart},   {"in-out-quart", Ease::InOutQuart},
    {"in-back", Ease::InBack},     {"out-back", Ease::OutBack},     {"in-out-back", Ease::InOutBack},
    {"in-bounce", Ease::InBounce}, {"out-bounce", Ease::OutBounce}, {"in-out-bounce", Ease::InOutBounce},
};

// Every property shares one Vec4 key type: positions, angles and scales fill x, y and z with w at
// 0, an alpha or active value fills all four, and a tint is parsed with the palette.
Vec4 ReadKeyValue(const Value& value, Property property, const Palette& palette) {
  switch (property) {
    case Property::Position:
    case Property::Angles:
      return {value.AsVec3(), 0};
    case Property::Scale:
      return {value.AsVec3(), 0};
    case Property::Tint:
      return palette.Parse(value).ToVec4();
    case Property::Alpha:
      return Vec4(value.Float());
    case Property::Active:
      return Vec4(value.OneOf(std::array{std::pair{"0", 0.f}, std::pair{"1", 1.f}}));
  }
  return {};
}

Clip::Track ReadTrack(const Line& line, const Clip& clip, const Palette& palette) {
  line.Expect(2, 2);
  Clip::Track track{.part = line.Word(0).text, .property = line.Word(1).OneOf(kProperties)};
  if (line.children.empty()) line.Fail("a track needs keys below it: a time and a value");
  for (const Line& key : line.children) {
    key.Expect(1, 1, {"ease"});
    // A key line starts with its time, so the time is the line's keyword: in "0.3 30,0,0
    // ease=smooth" the keyword is 0.3 and word 0 is 30,0,0.
    const Value time{key, key.keyword};
    Keyframe<Vec4> frame{time.Float(), ReadKeyValue(key.Word(0), track.property, palette)};
    if (const Value* ease = key.Find("ease")) frame.ease = ease->OneOf(kEases);
    // The margin absorbs float rounding at the clip's end: with a length of 0.6, a key at 0.60005
    // passes and one at 0.601 fails.
    if (frame.time < 0 || frame.time > clip.length + 1e-4f)
      key.Fail("a key at {} lies outside the clip", frame.time);
    // Equal times are refused too, so a track's keys strictly ascend.
    if (!track.keys.empty() && frame.time <= track.keys.back().time) key.Fail("keys go forward in time");
    track.keys.push_back(frame);
  }
  return track;
}

Clip ReadClip(const Line& line, const Palette& palette) {
  line.Expect(2, 3, {"when", "trigger", "blend", "next"});
  Clip clip(line.Word(0).text, line.Word(1).Float());
  if (clip.length <= 0) line.Word(1).Fail("a clip lasts longer than 0 s");
  if (line.words.size() == 3) {
    if (line.Word(2).text != "loop") line.Word(2).Fail("\"{}\" is not loop", line.Word(2).text);
    clip.Loop();
  }
  if (const Value* when = line.Find("when")) {
    // Any of a list of values starts it: when=iState:1,iState:9
    for (const std::string& condition : Split(when->text, ',')) {
      const List<std::string> pair = Split(condition, ':');
      if (pair.size() != 2) when->Fail("when= is parameter:value, such as iState:1, or a list of them");
      // The number is read as a Value at the place of `when`, so a bad one is reported there.
      // when=iState:1,iState:9 calls When twice, with 1 and with 9.
      clip.When(pair[0], Value{*when, pair[1]}.Int());
    }
  }
  if (const Value* trigger = line.Find("trigger")) clip.WhenTriggered(trigger->text);
  clip.blend = line.Get("blend", 0.f);
  clip.next = line.Get("next", std::string());
  for (const Line& child : line.children) {
    if (child.keyword == "track") {
      clip.tracks.push_back(ReadTrack(child, clip, palette));
    } else if (child.keyword == "event") {
      child.Expect(2, 2);
      const float time = child.Word(0).Float();
      if (time < 0 || time > clip.length + 1e-4f) child.Fail("an event at {} lies outside the clip", time);
      // Events may stand in any order in the source but are kept sorted by time. upper_bound puts
      // a new one after those of the same time: events at 0.3, 0.1 and 0.3 end up as the second,
      // the first, the third.
      const auto at = std::ranges::upper_bound(clip.events, time, {}, &Clip::Event::time);
      clip.events.insert(at, {time, child.Word(1).text});
    } else {
      child.Fail("\"{}\" is not part of a clip: track or event", child.keyword);
    }
  }
  return clip;
}

}  // namespace

ClipSet ReadClipSet(const std::vector<Line>& lines, const Palette& palette) {
  ClipSet set;
  for (const Line& line : lines) {
    if (line.keyword != "clip") line.Fail("\"{}\" is not a clip", line.keyword);
    if (std::ranges::count(set, line.Word(0).text, &Clip::name) > 0)
      line.Fail("{} is given twice", line.Word(0).text);
    set.push_back(ReadClip(line, palette));
  }
  return set;
}

void AddClips(Build& build) {
  const Path paletteFile = build.ContentFolder() / "palette.txt";
  for (const Path& file : build.Sources("clips", ".txt")) {
    // Only the stem names the job, so two files of the same stem in different folders clash in
    // Build::Add.
    const std::string name = "Clips/" + file.stem().string();
    // The palette is part of each fingerprint, since tints are parsed with it. The job captures
    // copies because it runs after this loop has ended.
    build.Add(name, Fingerprint().AddFiles({file, paletteFile}), [file, paletteFile, name] {
      return Products{{name + ".bin", Pack(ReadClipSet(ReadSource(file), Palette(ReadSource(paletteFile))))}};
    });
  }
}

}  // namespace squeeze::content
