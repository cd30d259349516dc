// GLUT's pop-up menus as HTML in the page; glut_menus_web.cpp keeps their
// callbacks. A menu opens at the pointer. While one is open, the page's mouse
// input and Escape go to the menus alone: pressing and releasing an entry
// chooses it, resting on or pressing an entry with a submenu opens the
// submenu beside it, and Escape or a press anywhere else closes them all.
mergeInto(LibraryManager.library, {
  $PageMenus__deps: ['$Browser'],
  $PageMenus__postset: 'PageMenus.listen();',
  $PageMenus: {
    // Menu number: its entries, each {label, value} or {label, subMenu}.
    entries: {},
    // The open menus' elements, the first opened first.
    open: [],
    // The entry pressed, which a release over it chooses.
    pressed: null,

    listen: function() {
      // On the window and in the capture phase, as GLUT listens, and before
      // GLUT starts: these see each event first and can keep it from GLUT.
      var types = ['mousedown', 'mouseup', 'mousemove', 'keydown', 'contextmenu'];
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
      style.textContent =
        '.glut-menu { position: fixed; z-index: 10; margin: 0; padding: 3px 0; ' +
        'background: #e8e8e8; color: #111; border: 1px solid #555; ' +
        'box-shadow: 2px 2px 6px rgba(0, 0, 0, 0.5); font: 15px sans-serif; ' +
        'user-select: none; cursor: default; white-space: nowrap; }' +
        '.glut-menu-entry { padding: 4px 24px 4px 12px; }' +
        '.glut-menu-entry.glut-menu-lit { background: #2a5db0; color: #fff; }' +
        '.glut-menu-entry[data-sub-menu]::after { content: "\\25B8"; float: right; ' +
        'margin-right: -16px; }';
      document.head.appendChild(style);
    },

    // Opens menu `menu` with its top-left corner at (left, top) of the
    // viewport, moved in where it would stick out.
    openAt: function(menu, left, top) {
      PageMenus.addStyle();
      var element = document.createElement('div');
      element.className = 'glut-menu';
      element.setAttribute('role', 'menu');
      element.dataset.menu = menu;
      PageMenus.entries[menu].forEach(function(entry) {
        var item = document.createElement('div');
        item.className = 'glut-menu-entry';
        item.setAttribute('role', 'menuitem');
        item.textContent = entry.label;
        if (entry.subMenu !== undefined) {
          item.dataset.subMenu = entry.subMenu;
        } else {
          item.dataset.value = entry.value;
        }
        element.appendChild(item);
      });
      document.body.appendChild(element);
      var width = element.offsetWidth;
      var height = element.offsetHeight;
      element.style.left = Math.max(0, Math.min(left, window.innerWidth - width)) + 'px';
      element.style.top = Math.max(0, Math.min(top, window.innerHeight - height)) + 'px';
      PageMenus.open.push(element);
      return element;
    },

    // Closes the menus opened after `element`, or all of them.
    closeAfter: function(element) {
      while (PageMenus.open.length && PageMenus.open[PageMenus.open.length - 1] !== element) {
        PageMenus.open.pop().remove();
      }
    },

    closeAll: function() {
      PageMenus.closeAfter(null);
      PageMenus.pressed = null;
    },

    // Lights the entry and shows its submenu, if it has one, beside the
    // menu: on its right, else on its left, else, on a narrow screen, below
    // the entry.
    point: function(item) {
      var menu = item.parentNode;
      PageMenus.closeAfter(menu);
      Array.prototype.forEach.call(menu.children, function(other) {
        other.classList.toggle('glut-menu-lit', other === item);
      });
      if (item.dataset.subMenu === undefined) return;
      var entry = item.getBoundingClientRect();
      var sub = PageMenus.openAt(+item.dataset.subMenu, entry.right, entry.top - 3);
      var width = sub.offsetWidth;
      var left = menu.getBoundingClientRect().left - width;
      if (entry.right + width <= window.innerWidth) return;
      if (left >= 0) {
        sub.style.left = left + 'px';
      } else {
        sub.style.left = Math.max(0, Math.min(entry.left, window.innerWidth - width)) + 'px';
        sub.style.top = Math.min(entry.bottom, window.innerHeight - sub.offsetHeight) + 'px';
      }
    },

    onEvent: function(event) {
      if (!PageMenus.open.length) {
        if (event.type == 'contextmenu' && event.target == Module['canvas']) {
          event.preventDefault();
        }
        return;
      }
      if (event.type == 'keydown' && event.key != 'Escape') return;
      event.preventDefault();
      event.stopImmediatePropagation();
      var item = event.target.closest ? event.target.closest('.glut-menu-entry') : null;
      switch (event.type) {
        case 'keydown':
          PageMenus.closeAll();
          break;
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
          if (item && item === PageMenus.pressed && item.dataset.value !== undefined) {
            var menu = +item.parentNode.dataset.menu;
            PageMenus.closeAll();
            _menuChosen(menu, +item.dataset.value);
          }
          PageMenus.pressed = null;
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

  // (x, y) are the canvas's pixels from its top-left corner, which the page
  // may show smaller than they are.
  pageMenuShow__deps: ['$PageMenus'],
  pageMenuShow: function(menu, x, y) {
    PageMenus.closeAll();
    var canvas = Module['canvas'];
    var box = canvas.getBoundingClientRect();
    PageMenus.openAt(menu, box.left + x * box.width / canvas.width,
                     box.top + y * box.height / canvas.height);
  },
});
