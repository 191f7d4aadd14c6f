/*
 * Turns note tables into stereo tracks. Each piece opens a Session at a fixed tempo, fetches notes
 * rendered by the voices through a NoteCache, and adds them at beat positions with gain, pan and
 * reverb amounts. Session collects a dry stereo mix and a mono reverb send side by side; mixdown
 * must come last, since it runs the send through one room and adds the result to the dry mix. The
 * loop flag given to Session governs both the notes and the reverb, so the background track joins
 * end to start while the jingle simply ends.
 */
#include "sound/Music.hpp"

#include "sound/Dsp.hpp"
#include "sound/Instruments.hpp"
#include "sound/Reverb.hpp"

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace assetgen::sound {

namespace {

struct Note {
  double beat;    // start, in beats from the start of its bar
  double length;  // in beats
  int midi;
};

// A stereo mix on a beat grid with a shared reverb send.
class Session {
 public:
  Session(double beatsPerMinute, double seconds, bool loop)
      : secondsPerBeat_(60.0 / beatsPerMinute), loop_(loop), dry_(2, secondsToFrames(seconds)),
        send_(1, secondsToFrames(seconds)) {}

  double secondsPerBeat() const { return secondsPerBeat_; }

  void add(const Pcm& note, double beat, float gain, float pan, float reverb) {
    const std::size_t at = secondsToFrames(beat * secondsPerBeat_);
    mixInto(dry_, note, at, gain, loop_, pan);
    // The send gets the note scaled by its gain but without its pan, so turning a note down also
    // turns down its reverb, and the room alone makes the stereo image.
    if (reverb > 0.0f) mixInto(send_, note, at, gain * reverb, loop_);
  }

  Pcm mixdown(double roomSize) {
    Reverb room(roomSize, 0.35);
    const Pcm wet = room.render(send_, loop_);
    Pcm out = dry_;
    // The wet buffer has two channels and as many frames as the send, which is as long as dry_, so
    // the flat sample arrays line up index by index.
    for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] += 0.8f * wet.samples[i];
    return out;
  }

 private:
  double secondsPerBeat_;
  bool loop_;
  Pcm dry_;
  Pcm send_;
};

// Renders each distinct note once; the song repeats pitches often.
class NoteCache {
 public:
  template <typename Voice>
  const Pcm& get(Voice voice, int key, int midi, double holdSeconds) {
    // The voice itself is not part of the id, so each voice needs its own key; reusing a key would
    // return the other voice's sound. Holds are cut to whole milliseconds, and two that fall in
    // the same one share the first rendering.
    const auto id = std::make_tuple(key, midi, static_cast<long>(holdSeconds * 1000.0));
    auto found = cache_.find(id);
    if (found == cache_.end()) found = cache_.emplace(id, voice(midiToHz(midi), holdSeconds)).first;
    // The reference stays valid while more notes are cached, because inserting into a std::map
    // does not move its elements.
    return found->second;
  }

 private:
  std::map<std::tuple<int, int, long>, Pcm> cache_;
};

enum VoiceKey { kBell, kPluck, kPiano, kPad, kBass };

// The voices as (frequency, seconds) renderers; a bell's seconds are its ring time.
const auto kBellVoice = [](double hz, double seconds) { return bell(hz, seconds); };
const auto kPluckVoice = [](double hz, double seconds) { return pluck(hz, seconds); };
const auto kPianoVoice = [](double hz, double seconds) { return electricPiano(hz, seconds); };
const auto kPadVoice = [](double hz, double seconds) { return pad(hz, seconds); };
const auto kBassVoice = [](double hz, double seconds) { return bass(hz, seconds); };

using Chord = std::array<int, 3>;
// The chords are voiced close together, so few notes move between them: from kC to kAm only 67
// steps to 69, and from kC to kEm only 60 steps to 59. The bass root is kept separately in Bar.
constexpr Chord kC{60, 64, 67};
constexpr Chord kAm{60, 64, 69};
constexpr Chord kF{60, 65, 69};
constexpr Chord kG{59, 62, 67};
constexpr Chord kEm{59, 64, 67};

// Must match the number of entries song() returns, here 16 + 8 + 8 + 8. backgroundMusic indexes
// the bars up to this count, so a shorter table would be read past its end and extra bars would
// stay silent.
constexpr int kBars = 40;
constexpr int kBeatsPerBar = 4;

// How much of the band plays: the quiet break leaves out the piano stabs and most drums.
enum class Energy { Break, Verse, Chorus };

struct Bar {
  Chord chord;
  int root;  // bass root, MIDI
  std::vector<Note> melody;
  Energy energy = Energy::Verse;
};

std::vector<Bar> song() {
  const std::vector<Note> a1{{0, 1, 76}, {1, 1, 79}, {2, 0.5, 81}, {2.5, 0.5, 79}, {3, 1, 76}};
  const std::vector<Note> a2{{0, 1, 72}, {1, 0.5, 76}, {1.5, 0.5, 74}, {2, 1.5, 72}, {3.5, 0.5, 69}};
  const std::vector<Note> a3{{0, 1, 72}, {1, 1, 77}, {2, 1, 81}, {3, 0.5, 79}, {3.5, 0.5, 77}};
  const std::vector<Note> a4{{0, 1.5, 74}, {1.5, 0.5, 76}, {2, 2, 74}};
  const std::vector<Note> a8{{0, 1, 79}, {1, 0.5, 77}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 71}};
  const std::vector<Note> b1{{0, 1.5, 81}, {1.5, 0.5, 79}, {2, 1, 77}, {3, 1, 81}};
  const std::vector<Note> b2{{0, 1.5, 83}, {1.5, 0.5, 81}, {2, 2, 79}};
  const std::vector<Note> b3{{0, 1, 79}, {1, 1, 76}, {2, 0.5, 79}, {2.5, 0.5, 81}, {3, 1, 83}};
  const std::vector<Note> b4{{0, 2, 84}, {2, 1, 81}, {3, 1, 76}};
  // The last bar climbs to the dominant and leaves on D, a step above the first bar's E.
  const std::vector<Note> a16{{0, 1, 74}, {1, 0.5, 76}, {1.5, 0.5, 77}, {2, 1, 79}, {3, 1, 74}};
  // A variant of the verse's answer and a chorus ending that lifts instead of resting.
  const std::vector<Note> a6{{0, 1, 72}, {1, 0.5, 74}, {1.5, 0.5, 76}, {2, 1, 77}, {3, 1, 76}};
  const std::vector<Note> b4b{{0, 1, 84}, {1, 1, 83}, {2, 1, 81}, {3, 1, 79}};
  // The break: long, sparse bell notes over the same chords.
  const std::vector<Note> c1{{0, 3, 76}};
  const std::vector<Note> c2{{0, 2, 72}, {2, 2, 74}};
  const std::vector<Note> c3{{0, 3, 77}, {3, 1, 76}};
  const std::vector<Note> c4{{0, 4, 74}};
  constexpr Energy kQ = Energy::Break, kV = Energy::Verse, kH = Energy::Chorus;
  // The last bar of the quiet section is marked kV and plays a4, so piano, snare and hats return
  // one bar before the verse does.
  return {
      // Verse, twice.
      {kC, 48, a1, kV},  {kAm, 45, a2, kV}, {kF, 41, a3, kV},  {kG, 43, a4, kV},
      {kC, 48, a1, kV},  {kAm, 45, a6, kV}, {kF, 41, a3, kV},  {kG, 43, a8, kV},
      {kC, 48, a1, kV},  {kAm, 45, a2, kV}, {kF, 41, a3, kV},  {kG, 43, a4, kV},
      {kC, 48, a1, kV},  {kAm, 45, a6, kV}, {kF, 41, a3, kV},  {kG, 43, a8, kV},
      // Chorus, twice.
      {kF, 41, b1, kH},  {kG, 43, b2, kH},  {kEm, 40, b3, kH}, {kAm, 45, b4, kH},
      {kF, 41, b1, kH},  {kG, 43, b2, kH},  {kEm, 40, b3, kH}, {kAm, 45, b4b, kH},
      // Quiet break.
      {kC, 48, c1, kQ},  {kAm, 45, c2, kQ}, {kF, 41, c3, kQ},  {kG, 43, c4, kQ},
      {kC, 48, c1, kQ},  {kAm, 45, c2, kQ}, {kF, 41, c3, kQ},  {kG, 43, a4, kV},
      // The verse once more, leading back to the start.
      {kC, 48, a1, kV},  {kAm, 45, a2, kV}, {kF, 41, a3, kV},  {kG, 43, a4, kV},
      {kC, 48, a1, kV},  {kAm, 45, a6, kV}, {kF, 41, a3, kV},  {kG, 43, a16, kV},
  };
}

}  // namespace

Pcm backgroundMusic() {
  // The 0.6 is the seconds per beat at tempo 100 and must change with it, or the buffer would no
  // longer hold a whole number of bars. Here 160 beats make 96 s.
  Session session(100.0, kBars * kBeatsPerBar * 0.6, true);
  const double spb = session.secondsPerBeat();
  NoteCache notes;
  const Pcm kickHit = kick();
  const Pcm snareHit = snare();
  const Pcm closedHat = hiHat(0.025);
  const Pcm openHat = hiHat(0.12);
  const Pcm shake = shaker();

  const std::vector<Bar> bars = song();
  for (int b = 0; b < kBars; ++b) {
    const Bar& bar = bars[static_cast<std::size_t>(b)];
    const double start = b * kBeatsPerBar;

    for (std::size_t v = 0; v < bar.chord.size(); ++v) {
      // Spreads the three chord notes to -0.5, 0 and 0.5; the piano uses a narrower 0.6 of that.
      const float pan = (static_cast<float>(v) - 1.0f) * 0.5f;
      // The pad sits an octave below the chord. Its 2.1 s hold plus 0.8 s release outlasts the 2.4
      // s bar by 0.5 s, so successive chords blend.
      session.add(notes.get(kPadVoice, kPad, bar.chord[v] - 12, kBeatsPerBar * spb - 0.3), start, 0.09f, pan, 0.6f);
      if (bar.energy == Energy::Break) continue;
      for (double beat : {0.0, 1.5, 2.5})
        session.add(notes.get(kPianoVoice, kPiano, bar.chord[v], 0.4 * spb), start + beat, 0.11f, pan * 0.6f,
                    0.25f);
    }

    // Root, fifth (+7) and octave (+12): a root of 48 plays 48, 48, 55, 48, 60.
    const Note bassLine[] = {{0, 0.75, bar.root},     {1.5, 0.5, bar.root}, {2, 0.75, bar.root + 7},
                             {3, 0.5, bar.root},      {3.5, 0.5, bar.root + 12}};
    for (const Note& n : bassLine)
      session.add(notes.get(kBassVoice, kBass, n.midi, n.length * spb), start + n.beat, 0.2f, 0.0f, 0.0f);

    for (const Note& n : bar.melody) {
      // Bell and pluck double the melody. A one-beat note rings 1.4 s on the bell, across the
      // following notes, while the pluck is held 0.54 s, just short of the next beat.
      session.add(notes.get(kBellVoice, kBell, n.midi, 0.8 + n.length * spb), start + n.beat, 0.2f, 0.15f, 0.5f);
      session.add(notes.get(kPluckVoice, kPluck, n.midi, n.length * spb * 0.9), start + n.beat, 0.12f, -0.1f, 0.35f);
    }

    session.add(kickHit, start, 0.4f, 0.0f, 0.0f);
    if (bar.energy == Energy::Break) {
      // Only a soft pulse and a shaker keep the time.
      for (int eighth = 0; eighth < 8; ++eighth) session.add(shake, start + eighth * 0.5 + 0.25, 0.03f, -0.35f, 0.0f);
      continue;
    }
    session.add(kickHit, start + 2, 0.4f, 0.0f, 0.0f);
    // Bars count from 0, so the extra kick falls in the second bar of each pair.
    if (b % 2 == 1) session.add(kickHit, start + 2.5, 0.25f, 0.0f, 0.0f);
    session.add(snareHit, start + 1, 0.22f, 0.05f, 0.3f);
    // In the last bar four quarter-beat hits replace the snare on beat 3, with gains rising 0.12,
    // 0.15, 0.18, 0.21.
    if (b == kBars - 1) {
      // A soft fill that carries the last bar into the first.
      for (double beat : {3.0, 3.25, 3.5, 3.75}) session.add(snareHit, start + beat, 0.12f + 0.03f * static_cast<float>(beat - 3.0) * 4.0f, 0.05f, 0.3f);
    } else {
      session.add(snareHit, start + 3, 0.22f, 0.05f, 0.3f);
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
      const bool offbeat = eighth % 2 == 1;
      // The open hat plays only on the last eighth of a chorus bar; 0.3 s remain before the next
      // bar, so its 0.73 s sample rings across the bar line.
      const Pcm& hat = (offbeat && bar.energy == Energy::Chorus && eighth == 7) ? openHat : closedHat;
      session.add(hat, start + eighth * 0.5, offbeat ? 0.10f : 0.06f, 0.3f, 0.1f);
      session.add(shake, start + eighth * 0.5 + 0.25, 0.035f, -0.35f, 0.0f);
    }
  }
  // There is no fade here, as one would leave a dip at the loop point.
  return session.mixdown(0.78);
}

Pcm titleJingle() {
  Session session(120.0, 3.2, false);
  NoteCache notes;
  const int arpeggio[] = {72, 76, 79, 84};
  // At 120 beats per minute the steps are 0.125 s apart, so the chord at beat 1 lands exactly
  // where a fifth step would fall.
  for (int i = 0; i < 4; ++i) {
    const double beat = i * 0.25;
    session.add(notes.get(kBellVoice, kBell, arpeggio[i], 1.2), beat, 0.22f, -0.3f + 0.2f * static_cast<float>(i), 0.5f);
    session.add(notes.get(kPluckVoice, kPluck, arpeggio[i], 0.2), beat, 0.12f, 0.0f, 0.3f);
  }
  // The landing chord: pad and piano underneath, the top note doubled by a bright bell.
  const double land = 1.0;
  for (int midi : {60, 64, 67, 72}) {
    session.add(notes.get(kPadVoice, kPad, midi - 12, 1.5), land, 0.12f, 0.0f, 0.6f);
    session.add(notes.get(kPianoVoice, kPiano, midi, 1.2), land, 0.13f, 0.0f, 0.3f);
  }
  session.add(notes.get(kBellVoice, kBell, 88, 2.0), land, 0.2f, 0.25f, 0.7f);
  session.add(notes.get(kBellVoice, kBell, 91, 1.8), land + 0.5, 0.12f, -0.25f, 0.7f);
  session.add(notes.get(kBassVoice, kBass, 48, 1.4), land, 0.2f, 0.0f, 0.0f);
  session.add(kick(), land, 0.3f, 0.0f, 0.0f);
  Pcm out = session.mixdown(0.8);
  // The buffer ends at 3.2 s whatever the room still holds, so the fade keeps the reverb from
  // being cut off abruptly.
  fade(out, 0.0, 0.4);
  return out;
}

}  // namespace assetgen::sound
