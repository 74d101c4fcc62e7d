// The program's files between visits: its start folder (the configuration file) and its home
// (the profile) live in the browser's storage (IndexedDB). They are read before main starts
// and written back a moment after they change, and when the page is left.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const home = '/home/web_user';
  FS.mount(IDBFS, {}, home);
  FS.chdir(home);
  addRunDependency('vortelin-storage');
  FS.syncfs(true, (error) => {
    if (error) console.warn('VORTELIN: the browser storage cannot be read:', error);
    removeRunDependency('vortelin-storage');
  });
  let saving = false;
  const save = () => {
    if (saving) return;
    saving = true;
    FS.syncfs(false, (error) => {
      saving = false;
      if (error) console.warn('VORTELIN: the browser storage cannot be written:', error);
    });
  };
  setInterval(save, 1000);
  addEventListener('pagehide', save);
  globalThis.VortelinStorage = { save };
});
