# Sourced by the web build's scripts: where they cache what they build (the WebAssembly
# libraries, the packed assets), outside the clone. FK_WEB_CACHE names it; by default
# /var/cache/falafel-kebab-web as root, else ${XDG_CACHE_HOME:-~/.cache}/falafel-kebab-web.
if [ -n "${FK_WEB_CACHE:-}" ]; then cache_root=$FK_WEB_CACHE
elif [ "$(id -u)" -eq 0 ]; then cache_root=/var/cache/falafel-kebab-web
else cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/falafel-kebab-web
fi
