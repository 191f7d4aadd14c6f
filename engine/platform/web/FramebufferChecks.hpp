// The canvas's WebGL context, made to answer SDL's framebuffer checks without waiting for the GPU.
// WebGL's checkFramebufferStatus is a round trip to the browser's GPU process: the page's thread
// stops until the GPU has worked through everything drawn before. SDL's renderer asks at every
// change of render target, so a transition frame (two pictures) stopped twice, and the next
// frame started late. A framebuffer's completeness follows from what is attached to it and from
// the attached images' formats and sizes alone: the context remembers each set of attachments
// found complete, and forgets them all when an image is made anew or deleted. Incomplete answers
// are never remembered: each is asked for again.
//
// Ownership: the remembered sets live on the page's context object (JavaScript), as long as it.
// Units: none (GL's own enums and objects).
#pragma once

namespace engine::web {

// Installs the remembering on the current WebGL context (after SDL has made it); once per context.
void rememberCompleteFramebuffers();

}  // namespace engine::web
