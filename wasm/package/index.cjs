// For CommonJS callers: const punctavo = await require('punctavo').load();
exports.load = (...args) => import('./index.js').then((module) => module.load(...args));
