#include <chrono>
#include <csignal>
#include <random>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/combined_save.h"
#include "core/save/save_test.h"

namespace squeeze {
namespace {

// Runs `save` in a child until it is killed at a random moment up to `latest` microseconds in, then starts as
// the game would next: the save interrupted is finished or undone, every file of the set parses and none is
// left half-written. Returns the set, unmasked.
template <class Save>
Json KillWhileSaving(const Path& folder, std::mt19937& dice, int latest, int round, Save save) {
  const pid_t child = fork();
  if (child == 0) {
    save();
    _exit(1);
  }
  if (child < 0) ADD_FAILURE() << "no child to kill";
  usleep(std::uniform_int_distribution(500, latest)(dice));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself in round " << round;

  SaveFiles::FinishInterruptedSave();
  const Json set = CombinedSave::Unmasked(CombinedSave::GetGameDataToJson());
  EXPECT_EQ(set.size(), SaveFiles::kGameFiles.size()) << round;
  for (const std::string& name : SaveSetNames()) {
    EXPECT_TRUE(ReadJson(ReadFile(SaveFiles::PathOf(name)).value_or(""))) << name << " in round " << round;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_FALSE(entry.path().extension() == ".tmp" || entry.path().extension() == ".old") << entry.path();
  }
  return set;
}

TEST_F(SaveTest, AGameKilledWhileSavingStartsAgainWithAWholeSave) {
  PlayALittle();
  ASSERT_TRUE(data->WriteSaveSet());
  std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());
  int last = 0;
  for (int round = 1; round <= 25; ++round) {
    // Saves over and over, each set with more gold than the one before, until it is killed.
    const Json set = KillWhileSaving(dataFolder.Get(), dice, 20000, round, [&] {
      for (int gold = round * 100000;; ++gold) {
        data->SetGold(gold);
        if (!data->WriteSaveSet()) return;
      }
    });
    ASSERT_TRUE(set.contains("save0"));
    const int gold = set["save0"]["_iGold"].get<int>();
    EXPECT_GE(gold, last) << round;
    last = gold;
  }
}

// One voyage after another, numbered by the gold, each saved as the sea saves it: the port's yes on the
// island it sets out from; then every third a wreck, else the offer's CP credited at sea and the arrival on
// the island it sailed for. The next voyage sets out from there, or from the home island after a wreck.
struct Voyage {
  int number;
  bool Wrecked() const { return number % 3 == 0; }
  static constexpr int kOffer = 40;
  int Target() const { return 1 + number % 7; }
  int Departure() const {
    return number == 0 || Voyage{number - 1}.Wrecked() ? 0 : Voyage{number - 1}.Target();
  }
  // The CP of every offer taken before it.
  int Cp() const { return kOffer * (number - (number + 2) / 3); }
};

TEST_F(SaveTest, AGameKilledDuringVoyageSavesStartsAgainAsOneOfThemSavedIt) {
  PlayALittle();
  // The first voyage's yes.
  data->SetGold(0);
  data->SetCp(0);
  data->SetAreaIndex(0);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(data->WriteSaveSet());
  // The kills fall anywhere in the first two voyages, whatever the disk's speed: each writes up to three
  // sets.
  const auto written =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const int latest = std::max(1000, static_cast<int>(6 * written.count()));
  std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());
  int last = 0;
  for (int round = 1; round <= 12; ++round) {
    const Json set = KillWhileSaving(dataFolder.Get(), dice, latest, round, [&] {
      // The game goes on from what its start found.
      for (Voyage voyage{data->GetGold() + 1};; ++voyage.number) {
        GameData& game = data->GetGameData();
        data->SetGold(voyage.number);
        data->SetCp(voyage.Cp());
        game._bDestroyShip = false;
        game._iAreaIndex = voyage.Departure();
        if (!data->SaveDataToServer()) return;
        if (voyage.Wrecked()) {
          data->SaveDataToOcean(true);
          continue;
        }
        data->SetCp(voyage.Cp() + Voyage::kOffer);
        data->SaveDataToOcean(false);
        game._iAreaIndex = voyage.Target();
        if (!data->SaveDataToServer()) return;
      }
    });
    ASSERT_TRUE(set.contains("save0"));
    const Json& game = set["save0"];
    const Voyage voyage{game["_iGold"].get<int>()};
    EXPECT_GE(voyage.number, last) << round;
    last = voyage.number;
    const int area = game["_iAreaIndex"].get<int>();
    const int cp = game["_iCp"].get<int>();
    const bool wrecked = game["_bDestroyShip"].get<bool>();
    // Set out, wrecked on the way, or credited once: still off the island left, or landed on the target.
    const bool setOut = area == voyage.Departure() && cp == voyage.Cp() && !wrecked;
    const bool wreck = voyage.Wrecked() && area == voyage.Departure() && cp == voyage.Cp() && wrecked;
    const bool credited = !voyage.Wrecked() && !wrecked && cp == voyage.Cp() + Voyage::kOffer &&
                          (area == voyage.Departure() || area == voyage.Target());
    EXPECT_TRUE(setOut || wreck || credited) << "voyage " << voyage.number << " found on island " << area
                                             << " with " << cp << " CP, wrecked " << wrecked;
    // The next start reads them as the game's own.
    data->LoadDataAll();
    EXPECT_EQ(data->GetGold(), voyage.number);
    EXPECT_TRUE(badFiles.empty()) << round;
  }
}

}  // namespace
}  // namespace squeeze
