#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace squeeze::playtest {

// How the runner takes in what the game shows. At the quick pace it goes on as soon as the script says; at
// the careful pace it plays a newcomer who reads every talk line to its end and looks at each new screen,
// card and popup before touching it; walking and the stand games keep their own pace. The newcomer reads as
// carefully and plays the stands as someone who has never seen one: slower, and clumsy until taught.
enum class Pace { Quick, Careful, Newcomer };

// How a player plays a stand: the time to see what changed and act on it, how many moves ahead they look on
// the fruit board, and what they know of the rules. A first-timer does not know yet that only a cup full to
// the brim sells, nor that a cup goes to the front customer's order: they stop a cup short, and hand the
// front customer a cup that someone behind ordered, until the game tells them why that was bad.
// Who looks no move ahead picks among the moves that look alike as a person does, by whim: `whim` draws it,
// from the run's seed.
struct StandSkill {
  float reaction = .3f;
  int lookAhead = 2;
  bool knowsFullCup = true;
  bool knowsFrontOrder = true;
  std::minstd_rand whim;
};

// A careful reader's speed in a language: words a minute where words stand between spaces, characters a
// second where they do not.
struct ReadingSpeed {
  bool byWords = true;
  float perSecond = 0;
};

// English at 200 words a minute, a little under an adult's ordinary silent reading of easy prose, as one
// reads a story for the first time. Japanese at 8, Korean at 7 and Chinese at 6 characters a second, the
// same share of an ordinary reader's speed in each script; over the game's own lines, all four come to the
// same time within a tenth.
ReadingSpeed ReadingSpeedOf(std::string_view language);

// What a careful player spends on the screen, and where the run's time went.
class Pacing {
 public:
  // Eyes to the talk window and its speaker before the words, on every line.
  static constexpr float kLineGlance = 0.5f;
  // A look at a screen, card or popup before a finger goes to it, besides reading what is new there.
  static constexpr float kLook = 1.f;

  Pacing(Pace pace, std::string language);

  // The careful and the newcomer's pace read and look alike.
  bool Careful() const { return _pace != Pace::Quick; }
  // How this player plays the stands.
  StandSkill Stand(unsigned seed) const;
  // Seconds a careful reader needs for a talk line; nothing at the quick pace.
  float LineSeconds(std::string_view text) const;
  // Seconds to look at the screen before touching it, given the texts it shows: a glance, and the reading of
  // each text never seen before in this run. The texts are seen from then on. Nothing at the quick pace.
  float LookSeconds(const std::vector<std::string>& shown);
  // A talk line read in the talk window is no news when it shows again on a card behind it.
  void Saw(const std::string& text) { _seen.insert(text); }

  // The run's time, in steps: a command's own, and the part of it spent reading or looking.
  void Count(const std::string& part, const std::string& verb, long steps, long paced);
  void CountReading(long steps) { _reading += steps; }
  void CountLooking(long steps) { _looking += steps; }
  long Reading() const { return _reading; }
  long Looking() const { return _looking; }
  // Where the time went, in game minutes: reading, looking, each verb's own time and each part of the script.
  std::string Summary(int stepsPerSecond) const;

 private:
  float ReadingSeconds(std::string_view text) const;

  Pace _pace;
  ReadingSpeed _speed;
  std::set<std::string, std::less<>> _seen;
  long _reading = 0;
  long _looking = 0;
  std::map<std::string, long, std::less<>> _byVerb;
  // In the order the script plays them.
  std::vector<std::pair<std::string, long>> _byPart;
};

}  // namespace squeeze::playtest
