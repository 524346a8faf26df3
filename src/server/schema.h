#pragma once

#include <array>

namespace Korvan::Server {

// Each step runs once on a file, in order. Add a step to change the tables; never edit one. Besides SQLite's
// own functions, a step can call sha256(text), which gives the lower-case hexadecimal digest.
inline constexpr std::array kSchemaSteps = {
    R"(CREATE TABLE players (
         idnumber TEXT PRIMARY KEY,
         user_id TEXT NOT NULL,
         platform_id TEXT NOT NULL UNIQUE,
         username TEXT NOT NULL,
         name_key TEXT NOT NULL UNIQUE,
         xp INTEGER NOT NULL DEFAULT 0,
         icon TEXT NOT NULL DEFAULT '0',
         stats TEXT NOT NULL DEFAULT '{}',
         banned INTEGER NOT NULL DEFAULT 0,
         ban_type INTEGER NOT NULL DEFAULT -1,
         ban_end_date TEXT,
         reset_ordered INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE saves (
         idnumber TEXT PRIMARY KEY REFERENCES players,
         save_number INTEGER NOT NULL,
         game_data TEXT NOT NULL);
       CREATE TABLE backups (
         id INTEGER PRIMARY KEY,
         idnumber TEXT NOT NULL REFERENCES players,
         kind TEXT NOT NULL,
         data TEXT NOT NULL);
       CREATE INDEX backups_of_player ON backups (idnumber, kind);
       CREATE TABLE redeemed (
         idnumber TEXT NOT NULL REFERENCES players,
         kind TEXT NOT NULL,
         name TEXT NOT NULL,
         UNIQUE (idnumber, kind, name));
       CREATE TABLE gifts (
         id INTEGER PRIMARY KEY,
         idnumber TEXT NOT NULL REFERENCES players,
         kind TEXT NOT NULL,
         type TEXT NOT NULL,
         value TEXT NOT NULL,
         ranking INTEGER NOT NULL);
       CREATE INDEX gifts_of_player ON gifts (idnumber, kind);
       CREATE TABLE friends (
         idnumber TEXT NOT NULL REFERENCES players,
         friend TEXT NOT NULL REFERENCES players,
         PRIMARY KEY (idnumber, friend));)",
    // A copy of the file must sign nobody in, so an account keeps only the digest of its platform id.
    R"(ALTER TABLE players RENAME COLUMN platform_id TO platform_digest;
       UPDATE players SET platform_digest = sha256(platform_digest);)",
    // Names that look alike count as one. An older name whose new key another holds keeps its old one.
    R"(UPDATE OR IGNORE players SET name_key = name_key_of(username);)",
    // Clans, their members, the wishes to join them, and their chat. `week` is the Monday of `weekly_xp`.
    R"(CREATE TABLE clans (
         clan_id TEXT PRIMARY KEY,
         clan_name TEXT NOT NULL,
         name_key TEXT NOT NULL UNIQUE,
         icon INTEGER NOT NULL DEFAULT 0,
         color TEXT NOT NULL DEFAULT '[255,255,255]',
         maxplayer_count INTEGER NOT NULL DEFAULT 30,
         weekly_xp INTEGER NOT NULL DEFAULT 0,
         week TEXT NOT NULL DEFAULT '',
         description TEXT NOT NULL DEFAULT '',
         location TEXT NOT NULL DEFAULT 'International',
         visibility INTEGER NOT NULL DEFAULT 1,
         has_private INTEGER NOT NULL DEFAULT 0,
         pinned INTEGER);
       CREATE TABLE clan_members (
         idnumber TEXT PRIMARY KEY REFERENCES players,
         clan_id TEXT NOT NULL REFERENCES clans,
         rank INTEGER NOT NULL DEFAULT 0);
       CREATE INDEX clan_members_of_clan ON clan_members (clan_id);
       CREATE TABLE clan_applications (
         clan_id TEXT NOT NULL REFERENCES clans,
         idnumber TEXT NOT NULL REFERENCES players,
         PRIMARY KEY (clan_id, idnumber));
       CREATE TABLE clan_invites (
         clan_id TEXT NOT NULL REFERENCES clans,
         idnumber TEXT NOT NULL REFERENCES players,
         PRIMARY KEY (clan_id, idnumber));
       CREATE TABLE clan_messages (
         id INTEGER PRIMARY KEY,
         clan_id TEXT NOT NULL REFERENCES clans,
         idnumber TEXT NOT NULL,
         username TEXT NOT NULL,
         message TEXT NOT NULL,
         message_id TEXT NOT NULL,
         rank INTEGER NOT NULL,
         UNIQUE (clan_id, message_id));)",
    // Friend requests wait here for their answer, also across restarts.
    R"(CREATE TABLE friend_requests (
         id INTEGER PRIMARY KEY,
         sender TEXT NOT NULL REFERENCES players,
         receiver TEXT NOT NULL REFERENCES players,
         UNIQUE (sender, receiver));
       CREATE INDEX friend_requests_to ON friend_requests (receiver);)",
    // A player's own invite code, and who entered whose.
    R"(CREATE TABLE invite_codes (
         idnumber TEXT PRIMARY KEY REFERENCES players,
         code TEXT NOT NULL UNIQUE);
       CREATE TABLE invitations (
         invited TEXT PRIMARY KEY REFERENCES players,
         inviter TEXT NOT NULL REFERENCES players);
       CREATE INDEX invitations_of_inviter ON invitations (inviter);)",
    // The weekly board: this week's scores, the Monday that began it, last week's winners and past ranked
    // matches.
    R"(CREATE TABLE weekly_scores (
         idnumber TEXT PRIMARY KEY REFERENCES players,
         points INTEGER NOT NULL,
         reached INTEGER NOT NULL);
       CREATE INDEX weekly_scores_order ON weekly_scores (points DESC, reached);
       CREATE TABLE board_week (
         only INTEGER PRIMARY KEY CHECK (only = 1),
         start INTEGER NOT NULL);
       CREATE TABLE last_week (
         ranking INTEGER PRIMARY KEY,
         idnumber TEXT NOT NULL REFERENCES players,
         type TEXT NOT NULL,
         value TEXT NOT NULL);
       CREATE TABLE ranked_matches (
         id INTEGER PRIMARY KEY,
         game_id TEXT NOT NULL,
         winner_id TEXT NOT NULL,
         players TEXT NOT NULL);
       CREATE TABLE ranked_players (
         match INTEGER NOT NULL REFERENCES ranked_matches,
         idnumber TEXT NOT NULL REFERENCES players);
       CREATE INDEX ranked_matches_of_player ON ranked_players (idnumber, match);)",
    // Reports of players, kept for whoever reads them later; the reporter is the one who was signed in.
    R"(CREATE TABLE reports (
         report_id TEXT PRIMARY KEY,
         reporter TEXT NOT NULL REFERENCES players,
         reported_id TEXT NOT NULL,
         reported_username TEXT NOT NULL,
         reported_msg TEXT NOT NULL,
         report_type TEXT NOT NULL,
         user_note TEXT NOT NULL,
         reported_at TEXT NOT NULL);
       CREATE INDEX reports_by_reporter ON reports (reporter);)",
};

}  // namespace Korvan::Server
