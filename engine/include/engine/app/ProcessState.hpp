// Every state the engine keeps for the whole process, and the one reset that returns them to
// their first state between two runs of the engine: the headless driver calls it as it starts and
// as it ends (tests reach it through their driver), the desktop window as its run ends. Nothing
// else resets them.
//
// Must stay process-wide, because what reaches them has no engine at hand:
// - the log sink (core/Log.hpp): lines come from library callbacks (SDL, ALSA, libpng) and from
//   worker threads as well as from the game. The reset restores the platform's output.
// - the Java VM (jni/JniHelper.hpp): a process holds at most one VM, handed in once by
//   JNI_OnLoad and never destroyed. The reset leaves it alone.
// - the texture registry and the renderer that holds the pixels (render/Texture.hpp): every
//   texture, whichever thread made it, enters for its lifetime, and a renderer names itself for
//   its own, so both always state what is alive. The reset has nothing to return.
// - what is settled once per process: the libraries' lines routed into the log (LibraryLogs.hpp),
//   SDL's lazily made shared state (core/SdlThreads.hpp), the decoders' stop at the process's end
//   (render/ImageDecoder.hpp). Nothing to return either.
//
// One per run of the engine, returned to their first state by the reset:
// - the director (app/Director.hpp) and its services: scene, timers, input, textures and their
//   decoders (decodes under way finished first), sounds, the view; the platform's loop reaches it by instance().
// - the particle definitions read so far (particles/ParticleDefinition.hpp), cleared with it.
// - the asset and writable folders (core/Files.hpp): set once before the engine starts and fixed
//   by its first read; the reset opens them for setting again and keeps them as they are, since
//   a program sets them before the driver that starts its run.
// - the observer (core/Observer.hpp): none.
// - the random source (core/Random.hpp): seeded afresh from the system.
// - the view factory and the context attributes (app/GLView.hpp): none, and the defaults.
#pragma once

namespace engine {

// Ends the engine's run and returns every state above to its first state. For the main thread,
// with no frame under way.
void resetProcessState();

}  // namespace engine
