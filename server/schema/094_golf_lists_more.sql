-- Change log of the golf reservations: one row per saved change, numbered
-- by KEY_SEQ within the reservation.
CREATE TABLE IF NOT EXISTS CA020MH (
    RSV_NO          VARCHAR(10)   NOT NULL,
    KEY_SEQ         INTEGER       NOT NULL,
    STATUS_CODE     VARCHAR(2),
    MEMBER_NO       VARCHAR(10),
    CHARGE_GUBUN    VARCHAR(3),
    RATE_GUBUN      VARCHAR(3),
    COME_DATE       VARCHAR(8),
    COME_TIME       VARCHAR(4),
    COURSE_CODE     VARCHAR(2),
    GUEST_NAME      VARCHAR(30),
    ACCEPT_NAME     VARCHAR(30),
    ACCEPT_TEL_NO   VARCHAR(20),
    RSV_WAY         VARCHAR(2),
    REMARKS         VARCHAR(2000),
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    PRIMARY KEY (RSV_NO, KEY_SEQ)
);
CREATE INDEX IF NOT EXISTS IX_CA020MH_01 ON CA020MH (COME_DATE);

-- Round records of the golf course: one row per player and round, keyed by
-- the sale day and the locker. The front desk writes them; the lists read.
CREATE TABLE IF NOT EXISTS HA010MS (
    SALE_DATE      VARCHAR(8)    NOT NULL,
    LOCKER_NO      VARCHAR(6)    NOT NULL,
    LOCKER_SEQ     VARCHAR(2)    NOT NULL,
    MEMBER_NO      VARCHAR(10),
    COME_NAME      VARCHAR(30),
    RSV_NO         VARCHAR(10),
    COME_TIME      VARCHAR(4),
    COME_COURSE    VARCHAR(2),
    COME_SEQ       INTEGER,
    CHARGE_GUBUN   VARCHAR(3),
    RATE_GUBUN     VARCHAR(3),
    ROUND_GUBUN    VARCHAR(2),
    GREEN_FEE      BIGINT        DEFAULT 0,
    CHECKOUT_TIME  VARCHAR(4),
    U_EMP_NO       VARCHAR(10),
    U_DATE         VARCHAR(19),
    PRIMARY KEY (SALE_DATE, LOCKER_NO, LOCKER_SEQ)
);
CREATE INDEX IF NOT EXISTS IX_HA010MS_01 ON HA010MS (SALE_DATE, COME_COURSE, COME_TIME);
