// Files between the page and the user's computer. A file the user picks or drops comes into
// the program's current folder of the in-page file system, where its own dialogs and loaders
// find it; a file the program writes (a PCX picture, an editor text, the configuration) is
// offered as a download once the program has finished writing it. The profile under ~/.config
// is the program's own store and stays in the page.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const page = globalThis.VortelinPage;
  const privateFolder = '/home/web_user/.config/';
  // A picked file larger than this is refused rather than held in the page's memory.
  const largestImport = 64 << 20;
  let importing = false;
  let watching = false;
  const written = new Set();
  let flushQueued = false;

  // The program saves in steps (a temporary file, then a rename): the download waits until the
  // program yields to the page, when its save is over.
  const flushSoon = () => {
    if (flushQueued) return;
    flushQueued = true;
    setTimeout(() => {
      flushQueued = false;
      for (const path of written) offer(path);
      written.clear();
    }, 0);
  };
  const offer = (path) => {
    if (path.startsWith(privateFolder)) return;
    let bytes;
    try {
      if (!FS.isFile(FS.stat(path).mode)) return;
      bytes = FS.readFile(path);
    } catch (e) {
      return;  // removed again before the program yielded
    }
    page.offerDownload(path.slice(path.lastIndexOf('/') + 1), bytes);
  };

  // The same file by one name, however the program spelled its path.
  const canonical = (path) => {
    try {
      return FS.getPath(FS.lookupPath(path).node);
    } catch (e) {
      return path;
    }
  };

  const write = FS.write;
  FS.write = function (stream, ...rest) {
    if (watching && !importing) stream.vortelinWritten = true;
    return write.call(this, stream, ...rest);
  };
  const close = FS.close;
  FS.close = function (stream) {
    // By the file's name now: a save may have renamed its temporary file before closing it.
    const path = stream.vortelinWritten ? FS.getPath(stream.node) : null;
    const result = close.call(this, stream);
    if (path) {
      written.add(path);
      flushSoon();
    }
    return result;
  };
  const rename = FS.rename;
  FS.rename = function (from, to) {
    const before = canonical(from);
    const result = rename.call(this, from, to);
    if (written.delete(before)) written.add(canonical(to));
    return result;
  };
  const unlink = FS.unlink;
  FS.unlink = function (path) {
    written.delete(canonical(path));
    return unlink.call(this, path);
  };

  // A name the program's dialogs take: no folders, no leading dot, only plain characters, at
  // most 80 of them with the extension kept.
  page.safeFileName = (name) => {
    let base = String(name).split(/[\\/]/).pop().replace(/[^A-Za-z0-9._+-]/g, '_');
    if (!base || base.startsWith('.')) base = '_' + base;
    if (base.length > 80) {
      const dot = base.lastIndexOf('.');
      const ext = dot > 0 && base.length - dot <= 10 ? base.slice(dot) : '';
      base = base.slice(0, 80 - ext.length) + ext;
    }
    return base;
  };

  // Writes a file of the user's into the program's current folder; returns its name there.
  page.importFile = (name, bytes) => {
    if (bytes.length > largestImport)
      throw new Error(`${name} is larger than ${largestImport >> 20} MB`);
    const safe = page.safeFileName(name);
    importing = true;
    try {
      FS.writeFile(FS.cwd().replace(/\/$/, '') + '/' + safe, bytes);
    } finally {
      importing = false;
    }
    return safe;
  };

  // Only the program's own writes count, not the storage being read in before it starts.
  addOnPreMain(() => { watching = true; });
});
