# SPDX-License-Identifier: GPL-3.0-or-later
# Zonkball: `make run` to play, `make test` to run every test.
# Both install any Debian package the build needs that is missing, then
# configure and build a Release build with CMake and Ninja.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Everything the game, its tests and its end-to-end checks need, by Debian name.
PACKAGES := cmake ninja-build g++ pkg-config \
	qt6-base-dev qt6-multimedia-dev qt6-svg-dev \
	libsndfile1-dev nlohmann-json3-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	fonts-dejavu-core fonts-liberation2 \
	xvfb xauth xdotool x11-apps imagemagick openbox wmctrl xfwm4 dbus-x11 weston qt6-wayland \
	pulseaudio pulseaudio-utils sox python3 desktop-file-utils appstream x11-utils

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test sanitize bench package build configure deps clean

run: build
	./$(BUILD_DIR)/zonkball

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole test suite again, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer (with float-to-integer overflow): any report fails
# the test it came from.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer \
	-fno-sanitize-recover=undefined,float-cast-overflow
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZONKBALL_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/zonkball_bench --benchmark_out=$(BUILD_DIR)/bench-core.json --benchmark_out_format=json
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/zonkball_frame_bench --benchmark_out=$(BUILD_DIR)/bench-frame.json --benchmark_out_format=json
	bash bench/measure.sh $(BUILD_DIR)

# A Debian package of the game: build/zonkball_<version>_<arch>.deb
package: build
	cd $(BUILD_DIR) && cpack

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
