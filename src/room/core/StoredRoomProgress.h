#pragma once

struct RoomDef;
namespace tn {
class PreferenceStore;
}  // namespace tn

// A room's stored progress as the game itself leaves it: the done keys read 0 or 1, a
// task is done only once the tasks before it could be in play (each payment puts one
// more task in play), the counter counts the done tasks, and a look is stored only for
// a task that is done. A store that says otherwise (a hand edit, an old fault) is
// mended to the nearest such state before the room reads it: nothing is given free and
// the room always offers its next task. Each key it fixes is named once on stderr.
namespace StoredRoomProgress {

// Mends the room's keys in the store; returns how many it fixed.
int Mend(const RoomDef& def, tn::PreferenceStore& prefs);

}  // namespace StoredRoomProgress
