#pragma once
// Entities, head honchos and combat: what the rest of the game may call of this folder.
//
// A combatant is an entity, given as (copy 0..6, type 0..10), or a head honcho, given
// as (99, honcho number 0..35); the honcho number is its VIP number - 100 and its life
// is element 100 + number of Flags (fl::HonchoLife). An entity's life below 9990 is its
// hit points; a kill makes it 9990 + the jewel kind it leaves.
#include <string>

#include "core/game.h"

namespace zorv {

// The hero's death: the Death Roll, the world re-created, the action ended.
void YouAreDead(Game& g);
// The escape roll as the hero leaves a room: every live entity of the room may strike.
void CheckAgility(Game& g);
// The strike command: b the mouse button (1 left, 2 right), or 3 from the K hotkey.
void AttackEntity(Game& g, int b);
// One exchange with every live entity of the hero's room, and the honchos' exchange.
void Attack(Game& g);
void AttackHoncho(Game& g);
// Counts the live and dead entities and head honchos of the hero's room into
// LiveEntities, DeadEntities, LiveHonchos and DeadHonchos.
void CheckRoom(Game& g);
void CheckHoncho(Game& g, int a);
void MoveHoncho(Game& g);
// The entities' pass after a move: every live entity steps, the Crow Lord's ambush
// (SubQuests), then the quest stages that the extermination of a group ends.
void MoveEntity(Game& g);
// One unit of value toward target (none when they are equal).
void MoveEntities(i16& value, int target);
void CheckEntity(Game& g, int a);
// The entities in the Real You's room strike it; its death is the hero's.
void RealAttack(Game& g);

// Whether entity (copy c, type t) stands in the hero's room. Tower entities meet the
// hero only in tower rooms: never while he is in a pit world, and never from a place
// outside the tower's floors, rows and columns (a wandering step may carry one there).
bool EntityInHeroRoom(const GameState& s, int c, int t);
// The jewel kind (0..7) of the corpse of entity (c, t): its dead mark's, else the kind
// it was given; -1 when neither names a jewel.
int CorpseJewelKind(const GameState& s, int c, int t);

// The kills: an entity (type first, copy second), a head honcho by its number, the
// regenner of the hero's pit area (when its hit points have run out), and the Lucky
// Mould's chance after a pit kill. The callers lower the life first and call these
// only when it has run out (DeathToRegenners tests it itself).
void DeathToMonsters(Game& g, int t, int c);
void DeathToHonchos(Game& g, int n);
void DeathToRegenners(Game& g);
void SulphurMould(Game& g);
// Gives a never-met head honcho n (0..35, life 0) its meeting life before anything
// strikes it; any other life is left alone.
void MeetHoncho(Game& g, int n);

// The best-shot records: the highest damage of each attack category (0..10, 11 the
// dingo, 15 the rabid dingo). A strike of category c that dealt `damage`: when it beats
// the record, the record becomes the damage and the "Best Shots Update" dialog shows
// the category's line (BestShots, menus/menus.h) under the writer's header. Returns
// whether it was a new record.
bool NewBestShot(Game& g, int c, int damage, const std::string& header);

// The combat timers: the strike cooldown and automatic combat.
void STRIKE_T_Timer(Game& g);
void AUTOKILL_T_Timer(Game& g);
void SLASH_T_Timer(Game& g);

}  // namespace zorv
