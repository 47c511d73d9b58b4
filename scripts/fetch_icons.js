// Fetches the icon sets named in resources/icons.json ("sets": package and pinned version) with
// `npm pack` and writes each icon as one SVG file into the icon cache, outside the source tree:
//   $GAME_ICON_CACHE, else $XDG_CACHE_HOME/stickshooter/icons, else ~/.cache/stickshooter/icons
//   <cache>/<set>/<icon>.svg   and   <cache>/<set>/VERSION (package@version, written last)
// A set whose VERSION already names its pinned package is left alone, so a second run costs
// nothing. A set that cannot be fetched is a warning, never a failure: the game then draws its
// own looks for those pictures.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

function cacheDir() {
    if (process.env.GAME_ICON_CACHE) return process.env.GAME_ICON_CACHE;
    const base = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
    return path.join(base, 'stickshooter', 'icons');
}

function svgOf(icon, set) {
    const left = icon.left ?? set.left ?? 0, top = icon.top ?? set.top ?? 0;
    const width = icon.width ?? set.width ?? 16, height = icon.height ?? set.height ?? 16;
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="${left} ${top} ${width} ${height}">` +
        `${icon.body}</svg>\n`;
}

function fetchSet(cache, prefix, pkg, version) {
    const want = `${pkg}@${version}`;
    const dir = path.join(cache, prefix);
    const stamp = path.join(dir, 'VERSION');
    if (fs.existsSync(stamp) && fs.readFileSync(stamp, 'utf8').trim() === want) return true;
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'icons-'));
    try {
        const tgz = execFileSync('npm', ['pack', '--silent', want], { cwd: work, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] })
            .trim().split('\n').pop();
        execFileSync('tar', ['-xzf', path.join(work, tgz), '-C', work, 'package/icons.json', 'package/info.json']);
        const set = JSON.parse(fs.readFileSync(path.join(work, 'package', 'icons.json'), 'utf8'));
        const fresh = `${dir}.part`;
        fs.rmSync(fresh, { recursive: true, force: true });
        fs.mkdirSync(fresh, { recursive: true });
        const safe = (name) => /^[a-z0-9][a-z0-9-]*$/.test(name);
        let count = 0;
        for (const [name, icon] of Object.entries(set.icons || {})) {
            if (!safe(name) || typeof icon.body !== 'string') continue;
            fs.writeFileSync(path.join(fresh, `${name}.svg`), svgOf(icon, set));
            ++count;
        }
        // Aliases that only rename an icon (turned or mirrored ones are left out).
        for (const [name, alias] of Object.entries(set.aliases || {})) {
            const parent = set.icons?.[alias.parent];
            if (!safe(name) || !parent || Object.keys(alias).length !== 1) continue;
            fs.writeFileSync(path.join(fresh, `${name}.svg`), svgOf(parent, set));
        }
        fs.copyFileSync(path.join(work, 'package', 'info.json'), path.join(fresh, 'info.json'));
        fs.writeFileSync(path.join(fresh, 'VERSION'), `${want}\n`);
        fs.rmSync(dir, { recursive: true, force: true });
        fs.renameSync(fresh, dir);
        console.error(`icons: ${want}: ${count} pictures in ${dir}`);
        return true;
    } catch (e) {
        console.error(`warning: icons: cannot fetch ${want} (${String(e.message || e).split('\n')[0]}); the game draws its own looks instead`);
        return false;
    } finally {
        fs.rmSync(work, { recursive: true, force: true });
    }
}

const table = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const cache = cacheDir();
fs.mkdirSync(cache, { recursive: true });
for (const [prefix, set] of Object.entries(table.sets || {})) fetchSet(cache, prefix, set.package, set.version);
