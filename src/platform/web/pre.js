// Runs before the game's module in the page: the command line from the address, the data
// folder kept in IndexedDB, and the end of a run handed back to the page.
(function () {
  var params = new URLSearchParams(window.location.search);
  var args = [];
  // "?autoplay&seed=3&matches=2" is "--autoplay --seed 3 --matches 2".
  params.forEach(function (value, key) {
    args.push("--" + key);
    if (value !== "") args.push(value);
  });
  if (params.has("autoplay")) {
    // In the page an autoplay run steps like a headless one, so a seed gives the same report
    // on every load, and the report is kept for the page to read.
    if (!params.has("fixed-step")) args.push("--fixed-step");
    if (!params.has("report")) args.push("--report", "/tmp/autoplay-report.json");
  }
  Module.arguments = args;
  Module.footballReportPath = params.has("report") ? params.get("report")
                                                    : "/tmp/autoplay-report.json";

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The game's data folder lives in memory; IndexedDB keeps it between visits. The game
    // starts only once the last visit's files are back.
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("football-data");
    FS.syncfs(true, function (error) {
      if (error) console.error("football: reading IndexedDB failed: " + error);
      removeRunDependency("football-data");
    });
  });

  // The game's loop ended (an autoplay run is over, or the game quit).
  Module.onGameEnd = function (code) {
    var report = null;
    try {
      report = FS.readFile(Module.footballReportPath, { encoding: "utf8" });
    } catch (e) {
      // no report: not an autoplay run
    }
    if (Module.onFootballEnd) Module.onFootballEnd(code, report);
  };
})();
