// Makes the web page's folder from the web build and the packed assets:
//   node engine/host/web/stage.mjs BUILD PACKS ICONS OUT
// BUILD holds falafel-kebab.js and .wasm; PACKS one folder per asset pack (scripts/web-pack.sh);
// ICONS the game's icons. Each pack becomes a .data file and its loader (emscripten's file
// packager); every file is named after its content's hash, so a browser's cache never mixes two
// versions; index.html names them all, sw.js keeps them for offline starts.
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const [build, packsDir, icons, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: stage.mjs BUILD PACKS ICONS OUT');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const packager = process.env.FK_FILE_PACKAGER || '/usr/share/emscripten/tools/file_packager.py';

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const work = fs.mkdtempSync(path.join(path.dirname(path.resolve(out)), 'stage-'));

const hashOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);
// Copies a file in under its hashed name; returns the name and size.
function place(file, base) {
  const bytes = fs.readFileSync(file);
  const ext = path.extname(file);
  const name = `${base || path.basename(file, ext)}.${hashOf(bytes)}${ext}`;
  fs.writeFileSync(path.join(out, name), bytes);
  return { name, bytes: bytes.length };
}

const files = {
  wasm: place(path.join(build, 'falafel-kebab.wasm'), 'game'),
  js: place(path.join(build, 'falafel-kebab.js'), 'game'),
  packs: {},
};
for (const pack of fs.readdirSync(packsDir).sort()) {
  const data = path.join(work, `${pack}.data`), loader = path.join(work, `${pack}.js`);
  const said = spawnSync('python3', [packager, data, '--preload', `${path.join(packsDir, pack)}@/assets`,
    `--js-output=${loader}`, '--no-node'], { encoding: 'utf8' });
  // (Its reminder to build with FORCE_FILESYSTEM is heeded: cmake/Web.cmake.)
  const errors = said.stderr.split('\n').filter((l) => l && !l.startsWith('Remember to build'));
  if (said.status !== 0 || errors.length) {
    console.error(errors.join('\n'));
    throw new Error(`stage: the file packager failed on ${pack}`);
  }
  files.packs[pack] = { dataName: `${pack}.data`, data: place(data), loader: place(loader) };
}
const icon = (size) => ({ ...place(path.join(icons, `App${size}.png`), `icon${size}`), size });
const iconList = [icon(256), icon(512)];
fs.rmSync(work, { recursive: true, force: true });

const version = hashOf(JSON.stringify(files) + JSON.stringify(iconList));
const fill = (text, values) => text.replace(/\/\*(FK_[A-Z]+)\*\/(null|\[\])?/g, (m, key) => {
  if (!(key in values)) throw new Error(`stage: no value for ${key}`);
  return values[key];
});

fs.writeFileSync(path.join(out, 'index.html'), fill(fs.readFileSync(path.join(here, 'page.html'), 'utf8'), {
  FK_FILES: JSON.stringify(files),
  FK_ICON: iconList[0].name,
}));
fs.writeFileSync(path.join(out, 'manifest.webmanifest'), JSON.stringify({
  name: 'Falafel & Kebab',
  short_name: 'Falafel & Kebab',
  description: 'فلافل وكباب: a cooking and restaurant game',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  orientation: 'landscape',
  background_color: '#4a200a',
  theme_color: '#5a2d0c',
  icons: iconList.map((i) => ({ src: i.name, sizes: `${i.size}x${i.size}`, type: 'image/png', purpose: 'any' })),
}, null, 2) + '\n');
// What the first start needs, and the restaurant fetched right after it; then, once the page has
// those, the other packs (the grill's).
const first = ['./', 'manifest.webmanifest', files.wasm.name, files.js.name, ...iconList.map((i) => i.name)];
const later = [];
for (const [name, p] of Object.entries(files.packs))
  (['start', 'hummus'].includes(name) ? first : later).push(p.data.name, p.loader.name);
fs.writeFileSync(path.join(out, 'sw.js'), fill(fs.readFileSync(path.join(here, 'sw.js'), 'utf8'), {
  FK_VERSION: version,
  FK_PRECACHE: JSON.stringify(first),
  FK_LATER: JSON.stringify(later),
}));
fs.writeFileSync(path.join(out, 'files.json'), JSON.stringify({ version, ...files }, null, 2) + '\n');
for (const [name, p] of Object.entries(files.packs))
  console.log(`stage: pack ${name}: ${p.data.bytes} bytes`);
console.log(`stage: ${out} (version ${version})`);
