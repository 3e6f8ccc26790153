# Functions for journeys on a data folder that cannot serve as it should; source it, don't run it.

# can_mount_read_only: whether this machine lets a process have a mount namespace of its own.
can_mount_read_only() {
    unshare -rm true 2>/dev/null
}

# drive_read_only: drive, with the data folder read-only, as a disk is after the system remounted it on errors.
drive_read_only() {
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare -rm bash -c 'mount --bind "$ZARNOK_DATA_DIR" "$ZARNOK_DATA_DIR" &&
        mount -o remount,bind,ro "$ZARNOK_DATA_DIR" && exec "$ZARNOK_BIN/zarnok-drive"'
}

# drive_unlockable: drive, on a file system that cannot lock.
drive_unlockable() {
    LD_PRELOAD=$ZARNOK_BIN/libzarnok_no_flock.so "$ZARNOK_BIN/zarnok-drive"
}
