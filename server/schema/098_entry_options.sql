-- Options of the hotel entry: VIP details per reservation and the VIP guest
-- register, room packages, and the per-employee work list of golf package
-- bundles (the bundles themselves are CA022MS).

-- VIP details of one hotel reservation.
CREATE TABLE CA050MS (
    RSV_NO          VARCHAR(10)    NOT NULL PRIMARY KEY,
    GREETING        VARCHAR(30),
    VIP_NAME        VARCHAR(30),
    VIP_PAX         VARCHAR(30),
    COMPANY         VARCHAR(30),
    TITLE           VARCHAR(30),
    CHECKIN_DATE    VARCHAR(8),
    CHECKOUT_DATE   VARCHAR(8),
    ROOM_NO         VARCHAR(10),
    ROOM_TYPE       VARCHAR(4),
    ROOM_TREATMENT  VARCHAR(30),
    REMARKS         VARCHAR(2000),
    I_EMP_NO        VARCHAR(10),
    I_DATE          VARCHAR(19),
    I_IP            VARCHAR(15),
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    U_IP            VARCHAR(15)
);

-- VIP guest register, listed by arrival date; a reservation's details are kept
-- in step with it by the same procedure.
CREATE TABLE CA060MS (
    SEQ_NO          BIGINT         NOT NULL PRIMARY KEY,
    RSV_NO          VARCHAR(10),
    GREETING        VARCHAR(30),
    VIP_NAME        VARCHAR(30),
    VIP_PAX         VARCHAR(30),
    COMPANY         VARCHAR(30),
    TITLE           VARCHAR(30),
    CHECKIN_DATE    VARCHAR(8),
    CHECKOUT_DATE   VARCHAR(8),
    ROOM_NO         VARCHAR(10),
    ROOM_TYPE       VARCHAR(4),
    ROOM_RATE       BIGINT         DEFAULT 0,
    ROOM_TREATMENT  VARCHAR(30),
    REMARKS         VARCHAR(2000),
    CANCEL_YN       VARCHAR(1),
    I_EMP_NO        VARCHAR(10),
    I_DATE          VARCHAR(19),
    I_IP            VARCHAR(15),
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    U_IP            VARCHAR(15)
);
CREATE INDEX IX_CA060MS_01 ON CA060MS (CHECKIN_DATE);
CREATE INDEX IX_CA060MS_02 ON CA060MS (RSV_NO);

-- Room packages: one sale amount per season, room type, guest type and
-- discount code, valid for stays starting in USE_DATE_FROM..USE_DATE_TO.
CREATE TABLE JI010MS (
    PAKAGE_NO      VARCHAR(10)    NOT NULL PRIMARY KEY,
    PKG_MASTER_NO  VARCHAR(10)    NOT NULL,
    PAKAGE_NAME    VARCHAR(50),
    USE_DATE_FROM  VARCHAR(8)     NOT NULL,
    USE_DATE_TO    VARCHAR(8)     NOT NULL,
    SEASON_CODE    VARCHAR(2)     NOT NULL,
    ROOM_TYPE      VARCHAR(4)     NOT NULL,
    GUEST_TYPE     VARCHAR(3)     NOT NULL,
    DC_CODE        VARCHAR(3),
    SALE_AMT       BIGINT         DEFAULT 0 NOT NULL,
    INWON_CNT      INTEGER        DEFAULT 2,
    COUPON_GUBUN   VARCHAR(1),
    U_EMP_NO       VARCHAR(10),
    U_DATE         VARCHAR(19),
    U_IP           VARCHAR(15)
);
CREATE INDEX IX_JI010MS_01 ON JI010MS (ROOM_TYPE, GUEST_TYPE, SEASON_CODE);

-- Work list of one employee while the golf package popup is open: the
-- reservations moved there, each once, until they are bundled or dropped.
CREATE TABLE CA022TM (
    SEQ_NO        BIGINT         NOT NULL PRIMARY KEY,
    U_EMP_NO      VARCHAR(10)    NOT NULL,
    TM_GUBUN      VARCHAR(2)     NOT NULL,
    RSV_NO        VARCHAR(10)    NOT NULL,
    UPJANG_CODE   VARCHAR(4),
    CHARGE_GUBUN  VARCHAR(3),
    COME_DATE     VARCHAR(8),
    COME_TIME     VARCHAR(4),
    GUEST_NAME    VARCHAR(30),
    TEL_NO        VARCHAR(20),
    U_DATE        VARCHAR(19),
    U_IP          VARCHAR(15),
    UNIQUE (U_EMP_NO, RSV_NO)
);
