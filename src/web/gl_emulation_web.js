// The calls of emscripten's OpenGL emulation that gl_emulation_web.cpp mends
// and then hands on.
mergeInto(LibraryManager.library, {
  emulatedBegin__deps: ['glBegin'],
  emulatedBegin: function(mode) {
    _glBegin(mode);
  },
  emulatedBindTexture__deps: ['glBindTexture', '$GL'],
  emulatedBindTexture: function(target, name) {
    if (name && !GL.textures[name]) {
      var texture = GLctx.createTexture();
      texture.name = name;
      GL.textures[name] = texture;
      // Names the emulation gives from now on come after this one.
      GL.counter = Math.max(GL.counter, name + 1);
    }
    _glBindTexture(target, name);
  },
  emulatedTexImage2D__deps: ['glTexImage2D'],
  emulatedTexImage2D: function(target, level, internalFormat, width, height, border, format, type,
                               pixels) {
    _glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
  },
  emulatedColor3f__deps: ['glColor3f'],
  emulatedColor3f: function(red, green, blue) {
    _glColor3f(red, green, blue);
  },
  emulatedEnable__deps: ['glEnable'],
  emulatedEnable: function(capability) {
    _glEnable(capability);
  },
  emulatedDisable__deps: ['glDisable'],
  emulatedDisable: function(capability) {
    _glDisable(capability);
  },
  emulatedClear__deps: ['glClear'],
  emulatedClear: function(mask) {
    _glClear(mask);
  },
  emulatedFlush__deps: ['glFlush'],
  emulatedFlush: function() {
    _glFlush();
  },
  emulatedSwapBuffers__deps: ['glutSwapBuffers'],
  emulatedSwapBuffers: function() {
    _glutSwapBuffers();
  },
});
