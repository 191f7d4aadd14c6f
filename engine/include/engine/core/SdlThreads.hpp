// SDL from threads it did not start. SDL makes some process-wide state lazily and without a
// lock on first use (the CPU's features, and from them the audio converters it picks), so a
// worker's first blit racing the main thread's first sound can leave the sound with no
// converter for a whole run. And SDL keeps an error buffer per thread that only its own threads
// free when they end.
//
// Ownership: nothing is handed out; SDL keeps what these calls settle until SDL_Quit.
#pragma once

namespace engine {

// Makes SDL's lazily made shared state on the calling thread, once per process: the CPU
// features, the audio format converters and the PNG loader. Called on the main thread before
// the first worker that calls SDL starts.
void settleSdlBeforeWorkers();

// Frees what SDL keeps for the calling thread; the last call of a thread SDL did not start.
void endSdlOnThisThread();

}  // namespace engine
