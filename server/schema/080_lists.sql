-- What the reservation lists read besides the reservations: the history of
-- every saved version, the front office's stays and charges, deposits and
-- package bundles. Tables another area may own are created only when missing.
ALTER TABLE CA010MS ADD COLUMN SMS_GUBUN VARCHAR(1);
ALTER TABLE CA010MS ADD COLUMN CHECKIN_ROOM_CNT INTEGER DEFAULT 0;
CREATE INDEX IX_CA010MS_03 ON CA010MS (CHECKOUT_DATE, CHECKIN_DATE);
CREATE INDEX IX_CA010MS_04 ON CA010MS (U_DATE);

-- One row per saved version of a hotel reservation (KEY_SEQ 1, 2, ...).
CREATE TABLE CA010MH (
    RSV_NO             VARCHAR(10)   NOT NULL,
    KEY_SEQ            INTEGER       NOT NULL,
    STATUS_CODE        VARCHAR(2)    NOT NULL,
    ACCEPT_NO          VARCHAR(10),
    MEMBER_NO          VARCHAR(10),
    GUEST_TYPE         VARCHAR(3),
    UPJANG_CODE        VARCHAR(4)    NOT NULL,
    ROOM_TYPE          VARCHAR(4),
    ROOM_VIEW          VARCHAR(2),
    EXCLUSIVE_CODE     VARCHAR(2),
    CHECKIN_DATE       VARCHAR(8)    NOT NULL,
    NIGHTS             INTEGER       NOT NULL,
    CHECKOUT_DATE      VARCHAR(8)    NOT NULL,
    ROOM_CNT           INTEGER       NOT NULL,
    GUEST_NAME         VARCHAR(30),
    GUEST_TEL_NO       VARCHAR(100),
    MOBILE_NO          VARCHAR(100),
    VIP_YN             VARCHAR(1),
    TAX_YN             VARCHAR(1),
    ACCEPT_NAME        VARCHAR(30),
    ACCEPT_TEL_NO      VARCHAR(20),
    RSV_WAY            VARCHAR(2),
    RSV_GUBUN          VARCHAR(2),
    REMARKS            VARCHAR(2000),
    RAO_YN             VARCHAR(1),
    CHECKIN_YN         VARCHAR(1),
    USE_AMT            BIGINT,
    TOT_AMT            BIGINT,
    I_EMP_NO           VARCHAR(10),
    I_DATE             VARCHAR(19),
    U_EMP_NO           VARCHAR(10),
    U_DATE             VARCHAR(19),
    U_IP               VARCHAR(15),
    PRIMARY KEY (RSV_NO, KEY_SEQ)
);
CREATE INDEX IX_CA010MH_01 ON CA010MH (CHECKOUT_DATE, CHECKIN_DATE);
CREATE INDEX IX_CA010MH_02 ON CA010MH (MEMBER_NO);
CREATE INDEX IX_CA010MH_03 ON CA010MH (GUEST_NAME);

-- The nights of each saved version, with the hotel and guest type of that version.
CREATE TABLE CA011DH (
    RSV_NO        VARCHAR(10)   NOT NULL,
    KEY_SEQ       INTEGER       NOT NULL,
    USE_DATE      VARCHAR(8)    NOT NULL,
    UPJANG_CODE   VARCHAR(4),
    MENU_ITEM2    VARCHAR(3),
    MENU_ITEM3    VARCHAR(4),
    SEASON_CODE   VARCHAR(2),
    UNIT_AMT      BIGINT        DEFAULT 0,
    HALIN_RATE    NUMERIC(5,2)  DEFAULT 0,
    USE_AMT       BIGINT        DEFAULT 0,
    U_EMP_NO      VARCHAR(10),
    U_DATE        VARCHAR(19),
    PRIMARY KEY (RSV_NO, KEY_SEQ, USE_DATE)
);

CREATE INDEX IF NOT EXISTS IX_DA010MS_02 ON DA010MS (RSV_NO);

-- Package bundles: hotel and golf reservations under one package number.
CREATE TABLE IF NOT EXISTS CA022MS (
    PKG_RSV_NO   VARCHAR(10)   NOT NULL,
    RSV_NO       VARCHAR(10)   NOT NULL,
    UPJANG_CODE  VARCHAR(4)    NOT NULL,
    PRIMARY KEY (PKG_RSV_NO, RSV_NO)
);
CREATE INDEX IF NOT EXISTS IX_CA022MS_01 ON CA022MS (RSV_NO);
