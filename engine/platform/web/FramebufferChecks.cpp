#include "FramebufferChecks.hpp"

#include <emscripten.h>

// clang-format off
EM_JS(void, quillaby_remember_complete_framebuffers, (), {
  const gl = Module.ctx;
  if (!gl || gl.quillabyRemembersFramebuffers) return;
  gl.quillabyRemembersFramebuffers = true;
  const COMPLETE = 0x8CD5;
  const READ_FRAMEBUFFER = 0x8CA8;
  // The bound framebuffers are the context's own (JavaScript) state: asking costs no round trip.
  const bound = (target) => gl.getParameter(target === READ_FRAMEBUFFER ? 0x8CAA : 0x8CA6);
  // framebuffer -> Map(attachment point -> [image object, and where in it]), as attached through
  // this context since now; framebuffer -> the attachments (flat arrays) found complete.
  const attached = new WeakMap();
  let complete = new WeakMap();
  const forget = () => { complete = new WeakMap(); };
  const before = (name, note) => {
    const call = gl[name];
    if (typeof call !== "function") return;
    gl[name] = function (...args) { note(...args); return call.apply(gl, args); };
  };
  const attach = (target, point, object, ...where) => {
    const framebuffer = bound(target);
    if (framebuffer === null) return;
    const points = attached.get(framebuffer) || new Map();
    if (object === null) points.delete(point); else points.set(point, [point, object, ...where]);
    attached.set(framebuffer, points);
  };
  before("framebufferTexture2D", (target, point, face, texture, level) => attach(target, point, texture, face, level));
  before("framebufferRenderbuffer", (target, point, kind, renderbuffer) => attach(target, point, renderbuffer, kind, 0));
  before("framebufferTextureLayer", (target, point, texture, level, layer) => attach(target, point, texture, level, layer));
  // What makes an attached image anew (its format or size) or takes it away.
  for (const name of ["texImage2D", "texImage3D", "copyTexImage2D", "compressedTexImage2D", "compressedTexImage3D",
                      "texStorage2D", "texStorage3D", "generateMipmap", "renderbufferStorage",
                      "renderbufferStorageMultisample", "deleteTexture", "deleteRenderbuffer"]) {
    before(name, forget);
  }
  // WebGL 2: which levels of a texture count (TEXTURE_BASE_LEVEL, TEXTURE_MAX_LEVEL).
  for (const name of ["texParameteri", "texParameterf"]) {
    before(name, (target, parameter) => { if (parameter === 0x813C || parameter === 0x813D) forget(); });
  }
  const same = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);
  const ask = gl.checkFramebufferStatus;
  gl.checkFramebufferStatus = function (target) {
    const framebuffer = bound(target);
    const points = framebuffer === null ? undefined : attached.get(framebuffer);
    if (points === undefined) return ask.call(gl, target);
    const now = [...points.values()].sort((a, b) => a[0] - b[0]).flat();
    const known = complete.get(framebuffer) || [];
    if (known.some((k) => same(k, now))) return COMPLETE;
    const status = ask.call(gl, target);
    if (status === COMPLETE) complete.set(framebuffer, [...known, now]);
    return status;
  };
});
// clang-format on

namespace engine::web {

void rememberCompleteFramebuffers() { quillaby_remember_complete_framebuffers(); }

}  // namespace engine::web
