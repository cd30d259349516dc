// GLUT's pop-up menus as HTML in the page, made as the WAI-ARIA menu pattern
// has it; glut_menus_web.cpp keeps their callbacks.
//
// The button a menu is attached to, pressed over the canvas, opens it at the
// pointer; the menu key or Shift+F10, or the "Menu" control a screen reader
// finds over the canvas's top-left cell, opens the right button's menu over
// the board's cursor (PageBoard) or the canvas's centre, its first entry
// focused. While one is open, the page's
// mouse input goes to the menus alone: pressing and releasing an entry
// chooses it, resting on or pressing an entry with a submenu opens the
// submenu beside it, and a press anywhere else closes them all. A click
// alone, as a screen reader's activation is, chooses an entry too, or goes
// into its submenu. Up and down
// (and Home, End) move through a menu's entries, right opens a submenu and
// left closes it, Enter or Space chooses, Escape or Tab closes them all. The
// keyboard's focus goes back to the canvas when they close.
mergeInto(LibraryManager.library, {
  $PageMenus__deps: ['$Browser', '$PageBoard'],
  $PageMenus__postset: 'PageMenus.listen();',
  $PageMenus: {
    // Menu number: its entries, each {label, value} or {label, subMenu}.
    entries: {},
    // Mouse button: the menu attached to it.
    attached: {},
    // The open menus' elements, the first opened first.
    open: [],
    // The entry pressed, which a release over it chooses.
    pressed: null,
    // The entry released, whose click that follows is the mouse's, done.
    released: null,
    // The right button's menu's control, for a screen reader.
    control: null,

    listen: function() {
      // On the window and in the capture phase, as GLUT listens, and before
      // GLUT starts: these see each event first and can keep it from GLUT.
      var types = ['mousedown', 'mouseup', 'mousemove', 'click', 'keydown', 'contextmenu'];
      types.forEach(function(type) {
        window.addEventListener(type, PageMenus.onEvent, true);
      });
      __ATEXIT__.push(function() {
        PageMenus.closeAll();
        types.forEach(function(type) {
          window.removeEventListener(type, PageMenus.onEvent, true);
        });
      });
    },

    addStyle: function() {
      if (document.getElementById('glut-menu-style')) return;
      var style = document.createElement('style');
      style.id = 'glut-menu-style';
      // The lit entry shows where the focus is.
      style.textContent =
        '.glut-menu { position: fixed; z-index: 10; margin: 0; padding: 3px 0; ' +
        'background: #e8e8e8; color: #111; border: 1px solid #555; ' +
        'box-shadow: 2px 2px 6px rgba(0, 0, 0, 0.5); font: 15px sans-serif; ' +
        'user-select: none; cursor: default; white-space: nowrap; }' +
        '.glut-menu, .glut-menu-entry { outline: none; }' +
        '.glut-menu-entry { padding: 4px 24px 4px 12px; }' +
        '.glut-menu-entry.glut-menu-lit { background: #2a5db0; color: #fff; }' +
        '.glut-menu-entry[data-sub-menu]::after { content: "\\25B8"; float: right; ' +
        'margin-right: -16px; }';
      document.head.appendChild(style);
    },

    // The canvas, and the control, tell a reader whether the menu is open.
    expanded: function(open) {
      [Module['canvas'], PageMenus.control].forEach(function(element) {
        if (element) element.setAttribute('aria-expanded', open ? 'true' : 'false');
      });
    },

    // What the menu key does, asked for by a click on the control.
    askFromKeyboard: function() {
      if (PageMenus.attached[2] !== undefined) _menuAsked(PageMenus.attached[2], 1, 0, 0);
    },

    isMenuKey: function(event) {
      return event.key == 'ContextMenu' || (event.key == 'F10' && event.shiftKey);
    },

    // Opens menu `menu` with its top-left corner at (left, top) of the
    // viewport, moved in where it would stick out; a submenu is named after
    // the entry that opens it.
    openAt: function(menu, left, top, opener) {
      PageMenus.addStyle();
      var element = document.createElement('div');
      element.className = 'glut-menu';
      element.setAttribute('role', 'menu');
      element.tabIndex = -1;
      element.dataset['menu'] = menu;
      if (opener) {
        element.setAttribute('aria-labelledby', opener.id);
        element.opener = opener;
        opener.setAttribute('aria-expanded', 'true');
      }
      PageMenus.entries[menu].forEach(function(entry, row) {
        var item = document.createElement('div');
        item.className = 'glut-menu-entry';
        item.id = 'glut-menu-' + menu + '-' + row;
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        item.textContent = entry.label;
        if (entry.subMenu !== undefined) {
          item.dataset['subMenu'] = entry.subMenu;
          item.setAttribute('aria-haspopup', 'menu');
          item.setAttribute('aria-expanded', 'false');
        } else {
          item.dataset['value'] = entry.value;
        }
        element.appendChild(item);
      });
      document.body.appendChild(element);
      var width = element.offsetWidth;
      var height = element.offsetHeight;
      element.style.left = Math.max(0, Math.min(left, window.innerWidth - width)) + 'px';
      element.style.top = Math.max(0, Math.min(top, window.innerHeight - height)) + 'px';
      PageMenus.open.push(element);
      PageMenus.expanded(true);
      return element;
    },

    // Closes the menus opened after `element`, or all of them.
    closeAfter: function(element) {
      while (PageMenus.open.length && PageMenus.open[PageMenus.open.length - 1] !== element) {
        var closing = PageMenus.open.pop();
        if (closing.opener) closing.opener.setAttribute('aria-expanded', 'false');
        closing.remove();
      }
    },

    closeAll: function() {
      var focused = document.activeElement;
      var hadFocus = !focused || focused == document.body ||
                     (focused.closest && focused.closest('.glut-menu'));
      PageMenus.closeAfter(null);
      PageMenus.pressed = null;
      PageMenus.released = null;
      PageMenus.expanded(false);
      if (hadFocus) Module['canvas'].focus({'preventScroll': true});
    },

    // Lights and focuses the entry, closing any submenu of its menu.
    light: function(item) {
      var menu = item.parentNode;
      PageMenus.closeAfter(menu);
      Array.prototype.forEach.call(menu.children, function(other) {
        other.classList.toggle('glut-menu-lit', other === item);
      });
      item.focus({'preventScroll': true});
    },

    // Shows the entry's submenu beside its menu: on its right, else on its
    // left, else, on a narrow screen, below the entry.
    openSubmenu: function(item) {
      var menu = item.parentNode;
      var entry = item.getBoundingClientRect();
      var sub = PageMenus.openAt(+item.dataset['subMenu'], entry.right, entry.top - 3, item);
      var width = sub.offsetWidth;
      var left = menu.getBoundingClientRect().left - width;
      if (entry.right + width <= window.innerWidth) return sub;
      if (left >= 0) {
        sub.style.left = left + 'px';
      } else {
        sub.style.left = Math.max(0, Math.min(entry.left, window.innerWidth - width)) + 'px';
        sub.style.top = Math.min(entry.bottom, window.innerHeight - sub.offsetHeight) + 'px';
      }
      return sub;
    },

    // The pointer on an entry: lit, and its submenu open.
    point: function(item) {
      PageMenus.light(item);
      if (item.dataset['subMenu'] !== undefined) PageMenus.openSubmenu(item);
    },

    // The keyboard into an entry's submenu, on its first entry.
    enter: function(item) {
      var last = PageMenus.open[PageMenus.open.length - 1];
      var sub = last.opener === item ? last : PageMenus.openSubmenu(item);
      PageMenus.light(sub.firstChild);
    },

    choose: function(item) {
      var menu = +item.parentNode.dataset['menu'];
      PageMenus.closeAll();
      _menuChosen(menu, +item.dataset['value']);
    },

    // A key while a menu is open: true if the menus took it.
    onKey: function(event) {
      var focused = document.activeElement;
      var menu = (focused && focused.closest && focused.closest('.glut-menu')) ||
                 PageMenus.open[PageMenus.open.length - 1];
      var items = Array.prototype.slice.call(menu.children);
      var current = menu.querySelector('.glut-menu-lit');
      var row = items.indexOf(current);
      switch (event.key) {
        case 'Escape':
        case 'Tab':
          PageMenus.closeAll();
          return true;
        case 'ArrowDown':
          PageMenus.light(items[(row + 1) % items.length]);
          return true;
        case 'ArrowUp':
          PageMenus.light(items[row <= 0 ? items.length - 1 : row - 1]);
          return true;
        case 'Home':
          PageMenus.light(items[0]);
          return true;
        case 'End':
          PageMenus.light(items[items.length - 1]);
          return true;
        case 'ArrowRight':
          if (current && current.dataset['subMenu'] !== undefined) PageMenus.enter(current);
          return true;
        case 'ArrowLeft':
          if (menu.opener) PageMenus.light(menu.opener);
          return true;
        case 'Enter':
        case ' ':
          if (current && current.dataset['subMenu'] !== undefined) {
            PageMenus.enter(current);
          } else if (current) {
            PageMenus.choose(current);
          }
          return true;
      }
      return PageMenus.isMenuKey(event);
    },

    // The events while no menu is open: the attached buttons over the
    // canvas, and the menu key, ask for a menu; the browser's own menu never
    // shows over the canvas.
    onClosedEvent: function(event) {
      var canvas = Module['canvas'];
      switch (event.type) {
        case 'contextmenu':
          if (event.target == canvas) event.preventDefault();
          return;
        case 'keydown':
          var onGame = event.target == canvas || event.target == document.body;
          if (!onGame || !PageMenus.isMenuKey(event) || PageMenus.attached[2] === undefined) {
            return;
          }
          event.preventDefault();
          event.stopImmediatePropagation();
          PageMenus.askFromKeyboard();
          return;
        case 'mousedown':
        case 'mouseup':
          var menu = PageMenus.attached[event.button];
          if (event.target != canvas || menu === undefined) return;
          event.preventDefault();
          event.stopImmediatePropagation();
          if (event.type == 'mousedown') {
            _menuAsked(menu, 0, Math.round(event.clientX), Math.round(event.clientY));
          }
          return;
      }
    },

    onEvent: function(event) {
      if (!PageMenus.open.length) {
        PageMenus.onClosedEvent(event);
        return;
      }
      if (event.type == 'keydown' && !PageMenus.onKey(event)) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      var item = event.target.closest ? event.target.closest('.glut-menu-entry') : null;
      switch (event.type) {
        case 'mousemove':
          if (item) PageMenus.point(item);
          break;
        case 'mousedown':
          if (!item) {
            PageMenus.closeAll();
            break;
          }
          PageMenus.pressed = item;
          PageMenus.point(item);
          break;
        case 'mouseup':
          if (item && item === PageMenus.pressed && item.dataset['value'] !== undefined) {
            PageMenus.choose(item);
          }
          PageMenus.pressed = null;
          PageMenus.released = item;
          break;
        case 'click':
          if (item && item !== PageMenus.released) {
            if (item.dataset['subMenu'] !== undefined) {
              PageMenus.enter(item);
            } else {
              PageMenus.choose(item);
            }
          }
          PageMenus.released = null;
          break;
      }
    },
  },

  pageMenuCreate__deps: ['$PageMenus'],
  pageMenuCreate: function(menu) {
    PageMenus.entries[menu] = [];
  },

  pageMenuAddEntry__deps: ['$PageMenus'],
  pageMenuAddEntry: function(menu, label, value) {
    PageMenus.entries[menu].push({label: UTF8ToString(label), value: value});
  },

  pageMenuAddSubMenu__deps: ['$PageMenus'],
  pageMenuAddSubMenu: function(menu, label, subMenu) {
    PageMenus.entries[menu].push({label: UTF8ToString(label), subMenu: subMenu});
  },

  // The canvas tells a reader that it has a menu, and whether it is open.
  pageMenuAttach__deps: ['$PageMenus'],
  pageMenuAttach: function(button, menu) {
    PageMenus.attached[button] = menu;
    Module['canvas'].setAttribute('aria-haspopup', 'menu');
    if (button == 2 && !PageMenus.control) {
      PageMenus.control = PageBoard.addControl('button', 'Menu', 0, 0, 1, 1,
                                               PageMenus.askFromKeyboard);
      PageMenus.control.setAttribute('aria-haspopup', 'menu');
    }
    PageMenus.expanded(false);
  },

  // At (left, top) of the viewport, or, asked from the keyboard, over the
  // page's anchor or the canvas's centre, with the first entry focused; a
  // menu opened by the mouse takes the focus itself, so that the keys work
  // in it too.
  pageMenuShow__deps: ['$PageMenus'],
  pageMenuShow: function(menu, fromKeyboard, left, top) {
    PageMenus.closeAll();
    if (fromKeyboard) {
      var canvas = Module['canvas'];
      var box = canvas.getBoundingClientRect();
      var anchor = PageBoard.cursorCentre();
      var x = anchor ? anchor.x : canvas.width / 2;
      var y = anchor ? anchor.y : canvas.height / 2;
      left = box.left + x * box.width / canvas.width;
      top = box.top + y * box.height / canvas.height;
    }
    var element = PageMenus.openAt(menu, left, top, null);
    if (fromKeyboard) {
      PageMenus.light(element.firstChild);
    } else {
      element.focus({'preventScroll': true});
    }
  },
});
