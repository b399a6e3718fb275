# SPDX-License-Identifier: GPL-3.0-or-later
# Zonkball: `make run` to play, `make test` to run every test.
# Both install any Debian package the build needs that is missing, then
# configure and build a Release build with CMake and Ninja.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Everything the game, its tests and its end-to-end checks need, by Debian name.
# debian/control's Build-Depends names those the Debian package's build and its
# tests need, from this list (the test build_depends_in_step keeps them in step).
PACKAGES := cmake ninja-build g++ pkg-config \
	qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
	libpulse-dev libsndfile1-dev nlohmann-json3-dev \
	libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev \
	fonts-dejavu-core fonts-liberation2 locales \
	xvfb xauth xdotool x11-apps imagemagick openbox wmctrl xfwm4 dbus-x11 weston qt6-wayland \
	clang-14 libfuzzer-14-dev libclang-rt-14-dev \
	pulseaudio pulseaudio-utils sox python3 desktop-file-utils appstream x11-utils groff-base

# What `make package` needs besides: Debian's package building and checking tools.
PACKAGING_TOOLS := dpkg-dev debhelper lintian

# What `make test-arch` needs besides: Debian's cross compilers for its other
# release architectures, and qemu-user to run what they build.
ARCH_TOOLS := crossbuild-essential-arm64 crossbuild-essential-armhf crossbuild-essential-i386 \
	crossbuild-essential-s390x crossbuild-essential-ppc64el qemu-user-static

# What `make wasm` needs besides: Debian's emscripten (and the node it runs on).
WASM_TOOLS := emscripten nodejs

# What `make web` needs besides: Debian's chromium for its tests, and npm for
# the page's build and test tools (web/package-lock.json pins them): Debian's
# npm, unless the node installed brings its own.
WEB_TOOLS := chromium
WEB_NPM := $(shell command -v npm > /dev/null || echo npm)

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test translations test-canaries test-arch wasm web web-run web-test web-screenshot sanitize fuzz bench package package-deps arch-deps wasm-deps web-deps screenshot build configure deps clean

run: build
	./$(BUILD_DIR)/zonkball

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) web-test

# The core on arm64, armhf, i386, s390x and ppc64el: cross-built, its tests and
# the recordings run under qemu-user, random games replayed byte for byte as
# here (tests/arch/run.sh; build/arch/ holds the builds and their logs).
test-arch: build arch-deps
	bash tests/arch/run.sh $(BUILD_DIR)

# The core and the replay tool in WebAssembly (emscripten): every recording
# replayed under node as expected, random games as here (tests/wasm/run.sh;
# build/wasm/ holds the build, zonkball-replay.js and .wasm).
wasm: build wasm-deps
	bash tests/wasm/run.sh $(BUILD_DIR)

# The page: the core and its host in WebAssembly (build/web-core), the
# front end bundled by esbuild, the art, cues, fonts and icons, in
# build/web; `make web-run` serves it on localhost; `make web-test` plays it
# in Debian's chromium, headless (tests/web/run.sh).
WEB_DIR := $(BUILD_DIR)/web
WEB_PORT ?= 8080
web: build wasm-deps web-deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(BUILD_DIR)/web-core -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DZONKBALL_CORE_ONLY=ON -DZONKBALL_TESTS=OFF > $(BUILD_DIR)/web-core.configure.log
	NODE_PATH=/usr/share/nodejs cmake --build $(BUILD_DIR)/web-core -j $(JOBS) --target zonkball-web
	./$(BUILD_DIR)/zonkball-webart $(BUILD_DIR)/webart
	cd web && npm ci --no-audit --no-fund --loglevel=error
	node web/build.mjs $(WEB_DIR) $(BUILD_DIR)/web-core/web/wasm $(BUILD_DIR)/webart $(BUILD_DIR)/icons/hicolor

web-run: web
	@echo "Zonkball is at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops it)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR)

web-test: web
	bash tests/web/run.sh $(BUILD_DIR)

# The whole suite again with HOME and the XDG base directories at canaries
# that no test may write into (tests/canaries.sh).
test-canaries: build web
	bash tests/canaries.sh $(BUILD_DIR)

# The README's picture of the page in play, taken in Debian's chromium.
web-screenshot: web
	node tools/web_screenshot.mjs $(BUILD_DIR) docs/zonkball-web.png

# The whole test suite again, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer (with float-to-integer overflow): any report fails
# the test it came from.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer \
	-fno-sanitize-recover=undefined,float-cast-overflow
# intercept_tls_get_addr=0: the sanitizers' record of the threads' dynamic TLS (the
# TLS of libraries loaded at run time) held a bogus range here, and LeakSanitizer's
# end-of-run scan crashed on it ("Tracer caught signal 11" after a test that had
# passed); without the interception there is no such record to scan.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZONKBALL_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Coverage-guided fuzzing with libFuzzer (clang 14), everything built with
# AddressSanitizer and UndefinedBehaviorSanitizer: each target runs for
# FUZZ_SECONDS from its seed corpus (tests/fuzz/run.sh); a crash, a leak or a
# hang fails.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FLAGS := -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow \
	-fno-omit-frame-pointer -g
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DZONKBALL_FUZZ=ON -DZONKBALL_TESTS=OFF -DZONKBALL_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS) -fsanitize=fuzzer-no-link" -DCMAKE_EXE_LINKER_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target zonkball_fuzz
	bash tests/fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	./$(BUILD_DIR)/bench/zonkball_bench --benchmark_out=$(BUILD_DIR)/bench-core.json --benchmark_out_format=json
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/zonkball_frame_bench --benchmark_out=$(BUILD_DIR)/bench-frame.json --benchmark_out_format=json
	./$(BUILD_DIR)/bench/zonkball_settings_bench --benchmark_out=$(BUILD_DIR)/bench-settings.json --benchmark_out_format=json
	bash bench/measure.sh $(BUILD_DIR)
	bash bench/cue_latency.sh $(BUILD_DIR)
	bash bench/sound_path.sh $(BUILD_DIR)

# The Debian package of the game, built from debian/ as Debian builds it:
# build/zonkball_<version>_<arch>.deb, with its .changes, .buildinfo and the
# debug symbols' package (dpkg-buildpackage writes them next to the tree).
DEB_VERSION = $(shell dpkg-parsechangelog -S Version)
DEB_ARCH = $(shell dpkg-architecture -q DEB_HOST_ARCH)
DEB_OUTPUTS = zonkball_$(DEB_VERSION)_$(DEB_ARCH).deb zonkball-dbgsym_$(DEB_VERSION)_$(DEB_ARCH).deb \
	zonkball_$(DEB_VERSION)_$(DEB_ARCH).buildinfo zonkball_$(DEB_VERSION)_$(DEB_ARCH).changes
package: package-deps
	dpkg-buildpackage -us -uc -b -j$(JOBS)
	mkdir -p $(BUILD_DIR)
	cd .. && mv -f $(DEB_OUTPUTS) $(abspath $(BUILD_DIR))/
	@echo "built $(BUILD_DIR)/zonkball_$(DEB_VERSION)_$(DEB_ARCH).deb"

# The README's picture of a game in play, taken from the built program on a
# private X server with a window manager (never drawn by hand).
screenshot: build
	tools/screenshot.sh $(BUILD_DIR)/zonkball docs/zonkball.png

# translations/*.ts brought up to date with the texts in the code (Qt's
# lupdate): a new text waits in each file, unfinished, for its translation;
# the next build puts the finished ones in the program.
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

# $(call install_missing,LIST): apt-get installs the packages of LIST that are missing.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

package-deps: deps
	$(call install_missing,$(PACKAGING_TOOLS))

arch-deps:
	$(call install_missing,$(ARCH_TOOLS))

wasm-deps:
	$(call install_missing,$(WASM_TOOLS))

web-deps:
	$(call install_missing,$(WEB_TOOLS) $(WEB_NPM))

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) obj-*/ debian/.debhelper debian/zonkball debian/tmp \
	  debian/files debian/*.substvars debian/debhelper-build-stamp
