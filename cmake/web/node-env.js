// Under Node the process's environment reaches getenv, as it does natively
// (the game's data folder, the temporary folder, the home folder).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const key of Object.keys(process.env)) ENV[key] = process.env[key];
});
