// The WebGL half of the page's GL backend (gl_backend_web.cpp): the context,
// the one shader program, the textures by the game's names, and the draw of
// a batch.
mergeInto(LibraryManager.library, {
  $PageGl: {
    gl: null,
    // the batch's buffer, grown as a batch needs
    buffer: null,
    bufferBytes: 0,
    matrixLocations: null,
    // the game's texture names, and their WebGL textures
    textures: {},
    drawWaiting: 0,
    drawScheduled: false,

    texture: function(name) {
      var texture = PageGl.textures[name];
      if (!texture) {
        texture = PageGl.textures[name] = PageGl.gl.createTexture();
      }
      return texture;
    },

    // Bound for a change, on the unit the draws bind last.
    bindForChange: function(name) {
      var gl = PageGl.gl;
      gl.activeTexture(gl.TEXTURE0);
      gl.bindTexture(gl.TEXTURE_2D, PageGl.texture(name));
    },

    shader: function(type, source) {
      var gl = PageGl.gl;
      var shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      return shader;
    },
  },

  // The context as GLUT would make it for the game (no alpha, no
  // antialiasing; the depth buffer it asks for is never used, and left out),
  // and the program that draws every batch: the matrices as OpenGL applies
  // them, and per vertex its colour, alone, tinting a texture's texel, or
  // replaced by it. The texture's unit is chosen by branches, as WebGL 1
  // indexes samplers by constants only.
  webglStart__deps: ['$PageGl'],
  webglStart: function(textureUnits, drawWaiting) {
    var gl = Module['canvas'].getContext('webgl', {
      'alpha': false, 'depth': false, 'stencil': false, 'antialias': false,
    });
    if (!gl) return 0;
    Module.ctx = gl;
    PageGl.gl = gl;
    PageGl.drawWaiting = drawWaiting;

    var sampling = '';
    for (var unit = 0; unit < textureUnits; ++unit) {
      sampling += (unit ? 'else ' : '') + 'if (unit < ' + (unit + 1.5) + ') texel = ' +
                  'texture2D(u_pictures[' + unit + '], v_picture.xy);\n';
    }
    var program = gl.createProgram();
    gl.attachShader(program, PageGl.shader(gl.VERTEX_SHADER, [
      'attribute vec4 a_position;',
      'attribute vec3 a_colour;',
      'attribute vec3 a_picture;',
      'uniform mat4 u_projection;',
      'uniform mat4 u_modelView;',
      'varying vec4 v_colour;',
      'varying vec3 v_picture;',
      'void main() {',
      '  gl_Position = u_projection * (u_modelView * a_position);',
      '  v_colour = vec4(a_colour, 1.0);',
      '  v_picture = a_picture;',
      '}',
    ].join('\n')));
    gl.attachShader(program, PageGl.shader(gl.FRAGMENT_SHADER, [
      'precision mediump float;',
      'uniform sampler2D u_pictures[' + textureUnits + '];',
      'varying vec4 v_colour;',
      'varying vec3 v_picture;',
      'void main() {',
      '  float unit = abs(v_picture.z);',
      '  if (unit < 0.5) {',
      '    gl_FragColor = v_colour;',
      '    return;',
      '  }',
      '  vec4 texel = vec4(1.0);',
      sampling,
      '  gl_FragColor = v_picture.z > 0.0 ? v_colour * texel : vec4(texel.rgb, v_colour.a);',
      '}',
    ].join('\n')));
    ['a_position', 'a_colour', 'a_picture'].forEach(function(name, index) {
      gl.bindAttribLocation(program, index, name);
      gl.enableVertexAttribArray(index);
    });
    gl.linkProgram(program);
    gl.useProgram(program);
    var units = [];
    for (var unit = 0; unit < textureUnits; ++unit) units.push(unit);
    gl.uniform1iv(gl.getUniformLocation(program, 'u_pictures'), units);
    PageGl.matrixLocations = [gl.getUniformLocation(program, 'u_projection'),
                              gl.getUniformLocation(program, 'u_modelView')];

    // Eight floats a vertex: x, y; red, green, blue; s, t, texturing.
    PageGl.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, PageGl.buffer);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 32, 0);
    gl.vertexAttribPointer(1, 3, gl.FLOAT, false, 32, 8);
    gl.vertexAttribPointer(2, 3, gl.FLOAT, false, 32, 20);
    return 1;
  },

  // The batch is drawn once the browser has its thread back: after the frame,
  // or when a pause sleeps in it, before the browser shows the canvas.
  webglDrawSoon__deps: ['$PageGl'],
  webglDrawSoon: function() {
    if (PageGl.drawScheduled) return;
    PageGl.drawScheduled = true;
    Promise.resolve().then(function() {
      PageGl.drawScheduled = false;
      if (!ABORT) {{{ makeDynCall('v', 'PageGl.drawWaiting') }}}();
    });
  },

  webglDraw__deps: ['$PageGl'],
  webglDraw: function(vertices, count, textures, textureCount, matrices) {
    var gl = PageGl.gl;
    var bytes = count * 32;
    if (bytes > PageGl.bufferBytes) {
      PageGl.bufferBytes = Math.max(bytes, 2 * PageGl.bufferBytes);
      gl.bufferData(gl.ARRAY_BUFFER, PageGl.bufferBytes, gl.DYNAMIC_DRAW);
    }
    gl.bufferSubData(gl.ARRAY_BUFFER, 0, HEAPU8.subarray(vertices, vertices + bytes));
    for (var unit = textureCount; unit--;) {
      gl.activeTexture(gl.TEXTURE0 + unit);
      gl.bindTexture(gl.TEXTURE_2D, PageGl.texture(HEAPU32[(textures >> 2) + unit]));
    }
    for (var matrix = 0; matrix < 2; ++matrix) {
      var start = (matrices >> 2) + 16 * matrix;
      gl.uniformMatrix4fv(PageGl.matrixLocations[matrix], false,
                          HEAPF32.subarray(start, start + 16));
    }
    gl.drawArrays(gl.TRIANGLES, 0, count);
  },

  webglClear__deps: ['$PageGl'],
  webglClear: function(red, green, blue, alpha) {
    var gl = PageGl.gl;
    gl.clearColor(red, green, blue, alpha);
    gl.clear(gl.COLOR_BUFFER_BIT);
  },

  webglViewport__deps: ['$PageGl'],
  webglViewport: function(x, y, width, height) {
    PageGl.gl.viewport(x, y, width, height);
  },

  webglUploadTexture__deps: ['$PageGl'],
  webglUploadTexture: function(name, width, height, pixels, bytes, alignment) {
    var gl = PageGl.gl;
    PageGl.bindForChange(name);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, alignment);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGB, width, height, 0, gl.RGB, gl.UNSIGNED_BYTE,
                  HEAPU8.subarray(pixels, pixels + bytes));
  },

  webglTextureParameter__deps: ['$PageGl'],
  webglTextureParameter: function(name, parameter, value) {
    var gl = PageGl.gl;
    PageGl.bindForChange(name);
    gl.texParameteri(gl.TEXTURE_2D, parameter, value);
  },
});
