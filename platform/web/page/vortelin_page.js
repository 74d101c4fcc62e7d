// The page side of the browser backend: draws the window layer's windows, menus and controls
// as HTML from the description the program hands over (platform/web/web_views.cpp), copies
// client pixels to canvases, and queues the user's input for the program, which takes it when
// it next looks for input. Nothing here decides what an action means: the program does.
'use strict';

(() => {
  const WM_MOUSEMOVE = 0x200, WM_LBUTTONDOWN = 0x201, WM_LBUTTONUP = 0x202,
        WM_RBUTTONDOWN = 0x204, WM_RBUTTONUP = 0x205;
  const MK_LBUTTON = 1, MK_RBUTTON = 2, MK_SHIFT = 4, MK_CONTROL = 8;
  const SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3;
  const EV = { key: 1, mouse: 2, menu: 3, popup: 4, click: 5, select: 6, close: 7, focus: 8,
               scroll: 9, cursor: 10, editSel: 11 };

  const page = {
    events: [],
    messageBoxAnswer: 0,
    views: { windows: [] },
    canvases: new Map(),   // window handle -> canvas (kept across redraws)
    openMenu: null,        // { window, chain: [{ items, x, y, highlight }] }
    boxOpen: false,
  };
  globalThis.VortelinPage = page;

  const screen = () => document.getElementById('screen');
  const post = (...e) => { page.events.push(e); };

  page.screenWidth = () => screen().clientWidth;
  page.screenHeight = () => screen().clientHeight;

  // "&File" -> F underlined; "Copy\tCtrl+C" -> the shortcut right-aligned.
  function labelOf(text) {
    const frag = document.createElement('span');
    frag.className = 'text';
    const [main, accel] = text.split('\t');
    for (let i = 0; i < main.length; ++i) {
      if (main[i] === '&' && i + 1 < main.length) {
        ++i;
        if (main[i] === '&') { frag.append('&'); continue; }
        const u = document.createElement('u');
        u.textContent = main[i];
        frag.append(u);
      } else {
        frag.append(main[i]);
      }
    }
    if (accel === undefined) return frag;
    const s = document.createElement('span');
    s.className = 'accel';
    s.textContent = accel;
    const both = document.createDocumentFragment();
    both.append(frag, s);
    return both;
  }
  function mnemonicOf(text) {
    const m = /&([^&])/.exec(text.split('\t')[0]);
    return m ? m[1].toUpperCase() : '';
  }

  function place(el, x, y, w, h) {
    el.style.left = x + 'px'; el.style.top = y + 'px';
    el.style.width = w + 'px'; el.style.height = h + 'px';
  }

  function keyFlags(e) {
    return (e.buttons & 1 ? MK_LBUTTON : 0) | (e.buttons & 2 ? MK_RBUTTON : 0) |
           (e.shiftKey ? MK_SHIFT : 0) | (e.ctrlKey ? MK_CONTROL : 0);
  }

  function canvasFor(view) {
    let c = page.canvases.get(view.handle);
    if (!c) {
      c = document.createElement('canvas');
      c.dataset.handle = view.handle;
      const mouse = (e, message) => {
        const r = c.getBoundingClientRect();
        post(EV.mouse, view.handle, message, Math.floor(e.clientX - r.left),
             Math.floor(e.clientY - r.top), keyFlags(e));
      };
      c.addEventListener('mousedown', (e) => {
        closeMenu();
        mouse(e, e.button === 2 ? WM_RBUTTONDOWN : WM_LBUTTONDOWN);
        e.preventDefault();
      });
      c.addEventListener('mouseup', (e) => mouse(e, e.button === 2 ? WM_RBUTTONUP : WM_LBUTTONUP));
      c.addEventListener('mousemove', (e) => mouse(e, WM_MOUSEMOVE));
      c.addEventListener('contextmenu', (e) => e.preventDefault());
      page.canvases.set(view.handle, c);
    }
    c.handle = view.handle;
    if (c.width !== view.clientWidth) c.width = view.clientWidth;
    if (c.height !== view.clientHeight) c.height = view.clientHeight;
    return c;
  }

  page.putPixels = (handle, bytes, width, height) => {
    const c = page.canvases.get(handle);
    if (!c) return;
    if (c.width !== width) c.width = width;
    if (c.height !== height) c.height = height;
    const image = new ImageData(width, height);
    image.data.set(bytes);
    // The program's pixels carry no alpha: every pixel is opaque.
    for (let i = 3; i < image.data.length; i += 4) image.data[i] = 255;
    c.getContext('2d').putImageData(image, 0, 0);
    // For the benchmark: milliseconds from navigation to the first picture, and the newest.
    if (page.firstPicture === undefined) page.firstPicture = performance.now();
    page.lastPicture = performance.now();
  };

  function scrollBars(parent, view, clientX, clientY) {
    const bars = [['hbar', 0], ['vbar', 1]];
    for (const [name, bar] of bars) {
      const state = view[name];
      if (!state) continue;
      const el = document.createElement('div');
      el.className = 'scrollbar ' + name;
      const vertical = bar === 1;
      const length = vertical ? view.clientHeight : view.clientWidth;
      if (vertical) place(el, clientX + view.clientWidth, clientY, 16, length);
      else place(el, clientX, clientY + view.clientHeight, length, 16);
      const [min, max, pos] = state;
      const thumb = document.createElement('div');
      thumb.className = 'thumb';
      const track = Math.max(0, length - 48);
      const at = max > min ? Math.round(16 + (track * (pos - min)) / (max - min)) : 16;
      if (vertical) place(thumb, 0, at, 16, 16); else place(thumb, at, 0, 16, 16);
      el.append(thumb);
      el.addEventListener('mousedown', (e) => {
        const r = el.getBoundingClientRect();
        const p = vertical ? e.clientY - r.top : e.clientX - r.left;
        let code;
        if (p < 16) code = SB_LINEUP;
        else if (p >= length - 16) code = SB_LINEDOWN;
        else code = p < at ? SB_PAGEUP : SB_PAGEDOWN;
        post(EV.scroll, view.handle, bar, code, pos);
        e.preventDefault();
      });
      parent.append(el);
    }
  }

  function control(view) {
    let el;
    // Only the user's focus moves go to the program, not the page's own redraws.
    const focusOnDown = () => { if (!page.rendering) post(EV.focus, view.handle); };
    switch (view.kind) {
      case 'canvas':
        el = document.createElement('div');
        el.className = 'child' + (view.border ? ' bordered' : '');
        place(el, view.x, view.y, view.width, view.height);
        return [el, canvasFor(view)];
      case 'edit':
      case 'memo': {
        el = document.createElement(view.kind === 'memo' ? 'textarea' : 'input');
        el.className = 'edit';
        el.value = view.value;
        el.spellcheck = false;
        el.addEventListener('focus', focusOnDown);
        const report = () => post(EV.editSel, view.handle, el.selectionStart, el.selectionEnd);
        el.addEventListener('mouseup', report);
        el.addEventListener('paste', (e) => e.preventDefault());
        el.addEventListener('drop', (e) => e.preventDefault());
        el.afterShow = () => {
          if (view.focus) {
            el.focus({ preventScroll: true });
            el.setSelectionRange(view.selStart, view.selEnd);
          }
        };
        break;
      }
      case 'button':
      case 'default':
        el = document.createElement('button');
        el.className = 'button' + (view.kind === 'default' ? ' default' : '');
        el.append(labelOf(view.text));
        el.addEventListener('click', () => post(EV.click, view.handle));
        break;
      case 'radio':
      case 'check': {
        el = document.createElement('label');
        el.className = 'option';
        const box = document.createElement('span');
        box.className = view.kind + 'box' + (view.check ? ' checked' : '');
        el.append(box, labelOf(view.text));
        el.addEventListener('click', (e) => { post(EV.click, view.handle); e.preventDefault(); });
        break;
      }
      case 'group': {
        el = document.createElement('fieldset');
        el.className = 'group';
        const legend = document.createElement('legend');
        legend.append(labelOf(view.text));
        el.append(legend);
        break;
      }
      case 'list': {
        el = document.createElement('div');
        el.className = 'list';
        el.tabIndex = 0;
        view.items.forEach((text, i) => {
          const item = document.createElement('div');
          item.className = 'item' + (i === view.selection ? ' selected' : '');
          item.textContent = text;
          item.addEventListener('click', () => post(EV.select, view.handle, i, 0));
          item.addEventListener('dblclick', () => post(EV.select, view.handle, i, 1));
          el.append(item);
        });
        el.addEventListener('focus', focusOnDown);
        el.afterShow = () => {
          if (view.focus) el.focus({ preventScroll: true });
          const selected = el.querySelector('.selected');
          if (selected) selected.scrollIntoView({ block: 'nearest' });
        };
        break;
      }
      default: {
        el = document.createElement('div');
        el.className = 'label ' + view.kind;
        el.append(labelOf(view.text));
      }
    }
    place(el, view.x, view.y, view.width, view.height);
    if (!view.enabled) {
      el.classList.add('disabled');
      if ('disabled' in el) el.disabled = true;
    }
    return [el];
  }

  function menuBar(win, view) {
    const bar = document.createElement('div');
    bar.className = 'menubar';
    place(bar, view.frame, view.frame + view.caption, view.width - 2 * view.frame, view.menuBar);
    view.menu.forEach((item, index) => {
      const el = document.createElement('div');
      el.className = 'baritem' + (item.grayed ? ' grayed' : '');
      el.append(labelOf(item.text));
      el.addEventListener('mousedown', (e) => {
        e.preventDefault();
        if (page.openMenu && page.openMenu.barIndex === index) { closeMenu(); return; }
        openBarItem(view, index, el.offsetLeft + view.frame);
      });
      el.addEventListener('mouseenter', () => {
        if (page.openMenu && page.openMenu.window === view.handle &&
            page.openMenu.barIndex !== index)
          openBarItem(view, index, el.offsetLeft + view.frame);
      });
      if (page.openMenu && page.openMenu.window === view.handle &&
          page.openMenu.barIndex === index) el.classList.add('open');
      bar.append(el);
    });
    win.append(bar);
  }

  function openBarItem(view, index, x) {
    const item = view.menu[index];
    if (!item) return;
    if (!item.popup) {  // a command on the bar itself
      closeMenu();
      if (!item.grayed) post(EV.menu, view.handle, item.id);
      return;
    }
    post(EV.popup, view.handle, item.popup);
    page.openMenu = { window: view.handle, barIndex: index,
                      chain: [{ path: [index], x, y: view.frame + view.caption + view.menuBar,
                                highlight: -1 }] };
    render();
  }

  function closeMenu() {
    if (!page.openMenu) return;
    page.openMenu = null;
    render();
  }

  function itemsAt(view, path) {
    let items = view.menu;
    let item = null;
    for (const i of path) { item = items[i]; if (!item) return null; items = item.items || []; }
    return items;
  }

  function choose(view, level, index) {
    const menu = page.openMenu;
    const items = itemsAt(view, menu.chain[level].path);
    const item = items && items[index];
    if (!item || item.separator) return;
    if (item.popup) {
      post(EV.popup, view.handle, item.popup);
      menu.chain.length = level + 1;
      menu.chain[level].highlight = index;
      const el = document.querySelectorAll('.popup')[level];
      const row = el ? el.children[index] : null;
      menu.chain.push({ path: menu.chain[level].path.concat([index]),
                        x: menu.chain[level].x + (el ? el.offsetWidth - 4 : 150),
                        y: menu.chain[level].y + (row ? row.offsetTop : 0), highlight: -1 });
      render();
      return;
    }
    if (item.grayed) return;
    page.openMenu = null;
    post(EV.menu, view.handle, item.id);
    render();
  }

  function popups(win, view) {
    const menu = page.openMenu;
    if (!menu || menu.window !== view.handle) return;
    menu.chain.forEach((level, depth) => {
      const items = itemsAt(view, level.path);
      if (!items) return;
      const el = document.createElement('div');
      el.className = 'popup';
      el.style.left = level.x + 'px';
      el.style.top = level.y + 'px';
      items.forEach((item, index) => {
        const row = document.createElement('div');
        if (item.separator) {
          row.className = 'separator';
        } else {
          row.className = 'menuitem' + (item.grayed ? ' grayed' : '') +
                          (index === level.highlight ? ' highlight' : '');
          const mark = document.createElement('span');
          mark.className = 'mark';
          mark.textContent = item.checked ? '\u2713' : '';
          row.append(mark, labelOf(item.text));
          if (item.popup) {
            const arrow = document.createElement('span');
            arrow.className = 'arrow';
            arrow.textContent = '\u25b8';
            row.append(arrow);
          }
          row.addEventListener('mousedown', (e) => e.preventDefault());
          row.addEventListener('click', () => choose(view, depth, index));
          row.addEventListener('mouseenter', () => {
            level.highlight = index;
            for (const r of el.children) r.classList.remove('highlight');
            row.classList.add('highlight');
          });
        }
        el.append(row);
      });
      win.append(el);
    });
  }

  // ---- Files from and to the user's computer (the in-page file system: files_pre.js) ----

  // Below the program's open dialog: the browser's picker, which brings a file of the user's
  // into the program's folder and chooses it in the dialog as if its name had been typed.
  function pickerStrip(view) {
    const strip = document.createElement('div');
    strip.className = 'picker';
    place(strip, 0, view.height + 4, view.width, 28);
    fileInput();  // there from the start, so a test can hand it a file as the picker would
    const button = document.createElement('button');
    button.className = 'button';
    button.textContent = 'From this computer\u2026';
    button.addEventListener('mousedown', (e) => e.preventDefault());
    button.addEventListener('click', () => fileInput().click());
    const hint = document.createElement('span');
    hint.textContent = 'or drop a file on the page';
    strip.append(button, hint);
    return strip;
  }

  function fileInput() {
    let input = document.getElementById('file-input');
    if (!input) {
      input = document.createElement('input');
      input.type = 'file';
      input.id = 'file-input';
      input.hidden = true;
      input.addEventListener('change', () => {
        const file = input.files[0];
        input.value = '';
        if (file) bringIn([file]);
      });
      document.body.append(input);
    }
    return input;
  }

  function openDialog() {
    return page.views.windows.find((w) => w.template === 'FILEOPEN') || null;
  }

  // Virtual keys the program's edit fields expect with a typed character.
  function virtualKeyOf(c) {
    if (/[A-Za-z0-9]/.test(c)) return c.toUpperCase().charCodeAt(0);
    return { '.': 190, '-': 189, '_': 189, '+': 187 }[c] || 0;
  }

  // The name goes into the dialog's name field as the user would type it, and Enter answers
  // the dialog: the program's own dialog and loader take it from there.
  function chooseInDialog(dialog, name) {
    const field = dialog.children.find((c) => c.kind === 'edit');
    if (!field) return;
    post(EV.focus, field.handle);
    post(EV.editSel, field.handle, 0, field.value.length);
    for (const c of name) {
      const vk = virtualKeyOf(c);
      post(EV.key, vk, 1, c.charCodeAt(0));
      post(EV.key, vk, 0, 0);
    }
    post(EV.key, 13, 1, 13);
    post(EV.key, 13, 0, 0);
  }

  // Files picked or dropped: into the program's folder; with the open dialog showing, the
  // first one is chosen in it.
  async function bringIn(files) {
    const dialog = openDialog();
    for (const [i, file] of [...files].entries()) {
      try {
        const name = page.importFile(file.name, new Uint8Array(await file.arrayBuffer()));
        const still = openDialog();
        if (i === 0 && dialog && still && still.handle === dialog.handle) chooseInDialog(still, name);
        else note(`${name} is now in the program's folder.`);
      } catch (error) {
        note(`${file.name} could not be brought in: ${error.message}`);
      }
    }
  }

  document.addEventListener('dragover', (e) => {
    if (!e.dataTransfer.types.includes('Files')) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (e) => {
    if (!e.dataTransfer.files.length) return;
    e.preventDefault();
    bringIn(e.dataTransfer.files);
  });

  // A corner of the page for what happens outside the program: downloads, notes.
  function tray() {
    let el = document.getElementById('tray');
    if (!el) {
      el = document.createElement('div');
      el.id = 'tray';
      document.body.append(el);
    }
    return el;
  }

  function note(text) {
    const line = document.createElement('div');
    line.className = 'note';
    line.textContent = text;
    const close = document.createElement('span');
    close.className = 'closebox';
    close.textContent = '\u00d7';
    close.addEventListener('click', () => line.remove());
    line.append(close);
    tray().append(line);
    return line;
  }

  // A file the program saved: a link to download it (kept up to date with the newest save),
  // and the download itself at once.
  page.downloads = new Map();  // name -> object URL
  page.offerDownload = (name, bytes) => {
    const url = URL.createObjectURL(new Blob([bytes]));
    const old = page.downloads.get(name);
    if (old) URL.revokeObjectURL(old);
    page.downloads.set(name, url);
    for (const el of tray().querySelectorAll('.download'))
      if (el.dataset.name === name) el.remove();
    const line = note('Saved ');
    line.classList.add('download');
    line.dataset.name = name;
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.textContent = name;
    line.insertBefore(link, line.lastChild);
    line.insertBefore(document.createTextNode(` (${bytes.length} bytes)`), line.lastChild);
    link.click();
  };

  // ---- The browser's clipboard and print ----

  // Copy image to clipboard: the picture as PNG (and text when the program copied text) goes to
  // the browser's clipboard. Browsers allow that only to a page served securely (https, or
  // from this computer) that has the focus; otherwise the copy stays in the page, where the
  // program's own paste still finds it, and a note says so.
  page.clipboardWrites = [];  // outcomes, newest last: 'written' or the browser's reason
  page.writeClipboard = (png, text) => {
    const outcome = (what) => {
      page.clipboardWrites.push(what);
      if (what !== 'written')
        note(`The browser did not let the page use its clipboard (${what}); ` +
             'the copy is kept inside the page.');
    };
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') {
      outcome('no clipboard for this page');
      return;
    }
    const parts = {};
    if (png) parts['image/png'] = new Blob([png], { type: 'image/png' });
    if (text !== null) parts['text/plain'] = new Blob([text], { type: 'text/plain' });
    navigator.clipboard.write([new ClipboardItem(parts)]).then(
      () => outcome('written'), (error) => outcome(error.message || String(error)));
  };

  // Print: the program prints into pictures of paper pages; they go into a part of the page
  // only the print shows, and the browser's print dialog opens (its printers, or Save as PDF).
  let printing = [];
  page.startPrint = () => { printing = []; };
  page.addPrintPage = (png) => { printing.push(new Blob([png], { type: 'image/png' })); };
  page.finishPrint = (show) => {
    const pages = printing;
    printing = [];
    if (!show || !pages.length) return;
    let holder = document.getElementById('print-pages');
    if (!holder) {
      holder = document.createElement('div');
      holder.id = 'print-pages';
      document.body.append(holder);
    }
    for (const img of holder.querySelectorAll('img')) URL.revokeObjectURL(img.src);
    holder.replaceChildren();
    const loads = pages.map((blob) => new Promise((done) => {
      const img = document.createElement('img');
      img.onload = img.onerror = done;
      img.src = URL.createObjectURL(blob);
      holder.append(img);
    }));
    // After the program has gone back to waiting, so the print dialog does not stop it.
    Promise.all(loads).then(() => setTimeout(() => window.print(), 0));
  };

  function render() {
    page.rendering = true;
    try {
      draw();
    } finally {
      page.rendering = false;
    }
  }

  function draw() {
    const root = screen();
    const focusedBefore = document.activeElement;
    root.replaceChildren();
    const after = [];
    page.views.windows.forEach((view, z) => {
      const win = document.createElement('div');
      win.className = 'window' + (view.dialog ? ' dialog' : '') + (view.active ? ' active' : '');
      win.dataset.handle = view.handle;
      place(win, view.x, view.y, view.width, view.height);
      win.style.zIndex = String(z + 1);
      const caption = document.createElement('div');
      caption.className = 'caption';
      place(caption, view.frame, view.frame, view.width - 2 * view.frame, view.caption);
      const title = document.createElement('span');
      title.textContent = view.text;
      const close = document.createElement('div');
      close.className = 'closebox';
      close.textContent = '\u00d7';
      close.addEventListener('click', () => post(EV.close, view.handle));
      caption.append(title, close);
      win.append(caption);
      if (view.menu) menuBar(win, view);
      const client = document.createElement('div');
      client.className = 'client';
      place(client, view.clientX, view.clientY, view.clientWidth, view.clientHeight);
      if (view.kind === 'canvas') client.append(canvasFor(view));
      win.append(client);
      scrollBars(win, view, view.clientX, view.clientY);
      for (const child of view.children) {
        const [el, canvas] = control(child);
        if (canvas) {
          const inner = document.createElement('div');
          inner.className = 'client';
          place(inner, child.clientX - child.x, child.clientY - child.y,
                child.clientWidth, child.clientHeight);
          inner.append(canvas);
          el.append(inner);
          scrollBars(el, child, child.clientX - child.x, child.clientY - child.y);
        }
        client.append(el);
        el.style.left = (child.x - view.clientX) + 'px';
        el.style.top = (child.y - view.clientY) + 'px';
        if (el.afterShow) after.push(el.afterShow);
      }
      popups(win, view);
      if (view.template === 'FILEOPEN') win.append(pickerStrip(view));
      root.append(win);
    });
    if (page.help) root.append(page.help);
    for (const f of after) f();
    if (!document.activeElement || document.activeElement === document.body) {
      if (focusedBefore && !root.contains(focusedBefore)) root.focus({ preventScroll: true });
    }
  }

  page.showViews = (views) => {
    page.views = views;
    if (page.openMenu && !views.windows.some((w) => w.handle === page.openMenu.window && w.menu))
      page.openMenu = null;
    render();
    document.body.dataset.views = String((Number(document.body.dataset.views) || 0) + 1);
  };

  page.openMessageBox = (box) => {
    page.messageBoxAnswer = 0;
    page.boxOpen = true;
    const shade = document.createElement('div');
    shade.className = 'shade';
    const el = document.createElement('div');
    el.className = 'messagebox window dialog active';
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.textContent = box.caption;
    const body = document.createElement('div');
    body.className = 'body';
    if (box.icon) {
      const icon = document.createElement('div');
      icon.className = 'icon ' + box.icon;
      icon.textContent = { stop: '\u2716', question: '?', exclamation: '!', information: 'i' }[box.icon];
      body.append(icon);
    }
    const text = document.createElement('div');
    text.className = 'text';
    text.textContent = box.text;
    body.append(text);
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const answer = (id) => {
      shade.remove();
      page.boxOpen = false;
      page.boxKeys = null;
      page.messageBoxAnswer = id;
    };
    for (const [label, id] of box.buttons) {
      const b = document.createElement('button');
      b.className = 'button';
      b.append(labelOf(label));
      b.addEventListener('click', () => answer(id));
      buttons.append(b);
    }
    el.append(caption, body, buttons);
    shade.append(el);
    document.body.append(shade);
    buttons.firstChild.focus();
    const ids = box.buttons.map((b) => b[1]);
    page.boxKeys = (e) => {
      // Escape answers as closing the box does: Cancel, else No, else the only button.
      if (e.key === 'Escape') answer(ids.includes(2) ? 2 : ids.includes(7) ? 7 : ids[0]);
      else if (e.key === 'Enter') answer(ids[[...buttons.children].indexOf(document.activeElement)] || ids[0]);
      else {
        const i = box.buttons.findIndex(([label]) => mnemonicOf(label) === e.key.toUpperCase());
        if (i >= 0) answer(ids[i]);
      }
    };
  };

  page.beep = () => {
    document.body.classList.add('beep');
    setTimeout(() => document.body.classList.remove('beep'), 120);
  };

  page.setCursor = (cursor, visible) => {
    const shapes = { 32513: 'text', 32514: 'wait', 32515: 'crosshair' };
    screen().style.cursor = visible ? (shapes[cursor] || 'default') : 'none';
  };

  page.showHelp = (json) => {
    const text = JSON.parse(json);
    if (!page.help) {
      page.help = document.createElement('div');
      page.help.className = 'help window';
    }
    page.help.replaceChildren();
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.textContent = 'Help';
    const close = document.createElement('div');
    close.className = 'closebox';
    close.textContent = '\u00d7';
    close.addEventListener('click', () => page.closeHelp());
    caption.append(close);
    const body = document.createElement('pre');
    body.textContent = text;
    page.help.append(caption, body);
    render();
  };
  page.closeHelp = () => {
    if (page.help) page.help.remove();
    page.help = null;
  };

  // Virtual keys: the browser's key codes are the same numbers for letters, digits, function
  // keys and the editing keys.
  const typedCharacters = { Enter: 13, Backspace: 8, Tab: 9, Escape: 27 };
  function characterOf(e) {
    if (e.ctrlKey || e.altKey) return 0;
    if (e.key.length === 1) {
      const code = e.key.charCodeAt(0);
      return code < 256 ? code : 0;
    }
    return typedCharacters[e.key] || 0;
  }

  function topView() {
    const w = page.views.windows;
    return w.length ? w[w.length - 1] : null;
  }

  function menuKeys(e) {
    const view = page.views.windows.find((w) => w.handle === page.openMenu.window);
    if (!view) { page.openMenu = null; return; }
    const chain = page.openMenu.chain;
    const level = chain.length - 1;
    const items = itemsAt(view, chain[level].path) || [];
    const step = (from, d) => {
      for (let n = 1; n <= items.length; ++n) {
        const i = (from + d * n + items.length * 2) % items.length;
        if (!items[i].separator) return i;
      }
      return from;
    };
    switch (e.key) {
      case 'Escape':
        if (level > 0) { chain.pop(); render(); } else closeMenu();
        return;
      case 'ArrowDown': chain[level].highlight = step(chain[level].highlight, 1); render(); return;
      case 'ArrowUp': chain[level].highlight = step(Math.max(chain[level].highlight, 0), -1); render(); return;
      case 'ArrowRight':
      case 'ArrowLeft': {
        const d = e.key === 'ArrowRight' ? 1 : -1;
        const next = (page.openMenu.barIndex + d + view.menu.length) % view.menu.length;
        const el = document.querySelectorAll('.baritem')[next];
        openBarItem(view, next, el ? el.offsetLeft + view.frame : 0);
        return;
      }
      case 'Enter':
        if (chain[level].highlight >= 0) choose(view, level, chain[level].highlight);
        return;
      default: {
        const i = items.findIndex((it) => !it.separator && mnemonicOf(it.text) === e.key.toUpperCase());
        if (i >= 0) choose(view, level, i);
      }
    }
  }

  function onKey(e, down) {
    if (page.boxOpen) {
      if (down && page.boxKeys) page.boxKeys(e);
      e.preventDefault();
      return;
    }
    if (page.openMenu) {
      if (down) menuKeys(e);
      e.preventDefault();
      return;
    }
    if (down && e.altKey && !e.ctrlKey && e.key.length === 1) {
      const view = topView();
      if (view && view.menu) {
        const index = view.menu.findIndex((it) => mnemonicOf(it.text) === e.key.toUpperCase());
        if (index >= 0) {
          const el = document.querySelectorAll('.baritem')[index];
          openBarItem(view, index, el ? el.offsetLeft + view.frame : 0);
          e.preventDefault();
          return;
        }
      }
    }
    const vk = e.keyCode || 0;
    const character = down ? characterOf(e) : 0;
    if (!vk && !character) return;
    post(EV.key, vk, down ? 1 : 0, character);
    e.preventDefault();
  }

  document.addEventListener('keydown', (e) => onKey(e, true));
  document.addEventListener('keyup', (e) => onKey(e, false));
  document.addEventListener('mousedown', (e) => {
    if (page.openMenu && !e.target.closest('.popup') && !e.target.closest('.menubar')) closeMenu();
  });
  document.addEventListener('mousemove', (e) => {
    const r = screen().getBoundingClientRect();
    post(EV.cursor, Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top));
    // Only the newest position matters.
    const n = page.events.length;
    if (n >= 2 && page.events[n - 2][0] === EV.cursor) page.events.splice(n - 2, 1);
  });
})();
