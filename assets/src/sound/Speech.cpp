/*
 * Runs one espeak-ng session that speaks each phrase in each voice and returns the audio as float
 * buffers. A mutex covers the session because the engine and the callback's target pointer are
 * global. Within it, speakWith sets up a voice, points the callback at a local vector,
 * synthesises, waits, then converts and upsamples what arrived. Results are placed by voice and
 * phrase index, so a failure leaves an empty slot and shifts nothing.
 */
#include "sound/Speech.hpp"

#include "sound/Dsp.hpp"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <mutex>

namespace assetgen::sound {

namespace {

// espeak-ng reports synthesised audio through a plain C callback; this is where it lands.
std::vector<short>* g_collecting = nullptr;

// Returning 0 tells espeak-ng to carry on; a null `samples` marks the end of synthesis and adds
// nothing.
int collectSamples(short* samples, int count, espeak_EVENT*) {
  if (samples != nullptr && count > 0 && g_collecting != nullptr)
    g_collecting->insert(g_collecting->end(), samples, samples + count);
  return 0;
}

std::mutex g_espeakMutex;

void speakWith(const Voice& voice, const std::vector<std::string>& phrases, std::vector<Pcm>& result) {
  if (espeak_SetVoiceByName(voice.name.c_str()) != EE_OK)
    std::fprintf(stderr, "sound: espeak-ng has no voice \"%s\"; using its default\n", voice.name.c_str());
  espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, voice.pitch, 0);
  espeak_SetParameter(espeakRANGE, voice.pitchRange, 0);
  espeak_SetParameter(espeakVOLUME, 100, 0);
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    std::vector<short> collected;
    g_collecting = &collected;
    const espeak_ERROR error =
        espeak_Synth(phrases[i].c_str(), phrases[i].size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                     nullptr, nullptr);
    // The target must stay set until synthesis has finished, since the callback appends to
    // `collected`.
    espeak_Synchronize();
    g_collecting = nullptr;
    if (error != EE_OK || collected.empty()) {
      std::fprintf(stderr, "sound: espeak-ng could not speak \"%s\"\n", phrases[i].c_str());
      continue;
    }
    std::vector<float> speech(collected.size());
    // Maps 16-bit values into [-1, 1): -32768 becomes -1.0 and 16384 becomes 0.5.
    for (std::size_t k = 0; k < collected.size(); ++k) speech[k] = static_cast<float>(collected[k] / 32768.0);
    result[i].channels = 1;
    result[i].samples = upsample2x(speech);
  }
}

}  // namespace

std::vector<std::vector<Pcm>> speakPhrases(const std::vector<std::string>& phrases,
                                           const std::vector<Voice>& voices) {
  std::vector<std::vector<Pcm>> result(voices.size(), std::vector<Pcm>(phrases.size()));
  std::lock_guard<std::mutex> lock(g_espeakMutex);

  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
  if (rate <= 0) {
    std::fprintf(stderr, "sound: espeak-ng cannot start (no voice data?); cheers stay silent\n");
    return result;
  }
  // upsample2x only doubles the rate, so any other engine rate would shift pitch and speed.
  if (rate != kSampleRate / 2)
    std::fprintf(stderr, "sound: espeak-ng speaks at %d Hz, expected %d Hz\n", rate, kSampleRate / 2);
  espeak_SetSynthCallback(&collectSamples);
  // One session for every voice: espeak-ng does not start again once it has been terminated.
  for (std::size_t v = 0; v < voices.size(); ++v) speakWith(voices[v], phrases, result[v]);
  espeak_Terminate();
  return result;
}

}  // namespace assetgen::sound
