#pragma once

#include <array>

namespace squeeze {

// The plan of the old ship, for the game and the content checker: twelve rooms, and seventeen doors
// numbered 11 to 27, each of which opens only from one room into another. The visit starts in room 0,
// beside the gate out, and the captain's diary lies in room 4.
struct OldShipPlan {
  static constexpr int kRoomCount = 12;
  static constexpr int kFirstDoor = 11;
  static constexpr int kLastDoor = 27;
  static constexpr int kDoorCount = kLastDoor - kFirstDoor + 1;
  static constexpr int kStartRoom = 0;
  static constexpr int kDiaryRoom = 4;

  // By door number from 11: the room a door opens from, and the room it leads into.
  static constexpr std::array<int, kDoorCount> kFromRoom{1, 2,  4, 5, 8,  0,  1, 2, 6,
                                                         7, 11, 6, 9, 10, 10, 3, 9};
  static constexpr std::array<int, kDoorCount> kIntoRoom{2, 3, 5, 8, 9, 1, 0, 1, 5, 6, 10, 2, 7, 8, 4, 7, 11};

  static constexpr bool IsDoor(int iDoor) { return iDoor >= kFirstDoor && iDoor <= kLastDoor; }
  static constexpr int FromRoom(int iDoor) { return kFromRoom[iDoor - kFirstDoor]; }
  static constexpr int IntoRoom(int iDoor) { return kIntoRoom[iDoor - kFirstDoor]; }
};

}  // namespace squeeze
