-- Member room lottery: rounds and their criteria, applications with their
-- wishes, score events, nightly quotas of the hotels and the condo village,
-- the products taking part, and the transfer's work rows.

-- Products taking part in lotteries: per hotel, room type and product, the
-- rooms offered each night (ROOM_CNT) and those of the condo village.
CREATE TABLE BX030MS (
    UPJANG_CODE     VARCHAR(4)   NOT NULL,
    ROOM_TYPE       VARCHAR(4)   NOT NULL,
    COMMODITY_TYPE  VARCHAR(2)   NOT NULL,
    ROOM_CNT        INTEGER      DEFAULT 0 NOT NULL,
    RAO_ROOM_CNT    INTEGER      DEFAULT 0 NOT NULL,
    USE_YN          VARCHAR(1)   DEFAULT 'Y' NOT NULL,
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    U_IP            VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE)
);

-- Rounds. STATUS_CODE "01" taking applications ... "04" transferred into
-- reservations (nothing of the round changes any more).
CREATE TABLE CF010MS (
    LOT_CNT           INTEGER       NOT NULL PRIMARY KEY,
    LOT_CNT_NAME      VARCHAR(30)   NOT NULL,
    STATUS_CODE       VARCHAR(2)    DEFAULT '01' NOT NULL,
    ACCEPT_DATE_FROM  VARCHAR(8),
    ACCEPT_DATE_TO    VARCHAR(8),
    CHECK_DATE_FROM   VARCHAR(8),
    CHECK_DATE_TO     VARCHAR(8),
    LIMIT_NIGHTS      INTEGER       DEFAULT 0 NOT NULL,
    WISH_CNT          INTEGER       DEFAULT 0 NOT NULL,
    PUBLISH_DATE      VARCHAR(8),
    SAME_CODE1        VARCHAR(2),
    SAME_CODE2        VARCHAR(2),
    SAME_CODE3        VARCHAR(2),
    I_EMP_NO          VARCHAR(10),
    I_DATE            VARCHAR(19),
    I_IP              VARCHAR(15),
    U_EMP_NO          VARCHAR(10),
    U_DATE            VARCHAR(19),
    U_IP              VARCHAR(15)
);

-- Criteria of a round ("C0205" codes). The ranking needs each rank once.
CREATE TABLE CF010DT (
    LOT_CNT       INTEGER       NOT NULL,
    KEY_SEQ       INTEGER       NOT NULL,
    LOT_CODE      VARCHAR(2)    NOT NULL,
    LOT_RANK      INTEGER       NOT NULL,
    LOT_SCORE     INTEGER       DEFAULT 0 NOT NULL,
    PRI_LOT_CNT   VARCHAR(16),
    LOT_BGN_DATE  VARCHAR(8)    NOT NULL,
    LOT_END_DATE  VARCHAR(8)    NOT NULL,
    REMARKS       VARCHAR(200),
    U_EMP_NO      VARCHAR(10),
    U_DATE        VARCHAR(19),
    U_IP          VARCHAR(15),
    PRIMARY KEY (LOT_CNT, KEY_SEQ),
    CONSTRAINT UQ_CF010DT_RANK UNIQUE (LOT_CNT, LOT_RANK),
    CONSTRAINT UQ_CF010DT_CODE UNIQUE (LOT_CNT, LOT_CODE)
);

-- Applications. Personal columns are stored enciphered. LOT_SCORE, LOT_RANK
-- and LOT_SEQ (the final order of the draw) are written by the runs.
CREATE TABLE CF020MS (
    LOT_CNT       INTEGER       NOT NULL,
    ACCEPT_NO     INTEGER       NOT NULL,
    MEMBER_NO     VARCHAR(10)   NOT NULL,
    MEMBER_NAME   VARCHAR(50),
    ID_NO         VARCHAR(100),
    GUEST_TEL_NO  VARCHAR(100),
    MOBILE_NO     VARCHAR(100),
    FAX_NO        VARCHAR(20),
    E_MAIL        VARCHAR(200),
    E_MAIL_YN     VARCHAR(1)    DEFAULT 'N',
    ZIP_CODE      VARCHAR(6),
    ADDRESS1      VARCHAR(400),
    ADDRESS2      VARCHAR(400),
    RSV_WAY       VARCHAR(2),
    ACCEPT_DATE   VARCHAR(8)    NOT NULL,
    ACCEPT_NAME   VARCHAR(30)   NOT NULL,
    REMARKS       VARCHAR(50),
    MEMBER_INFO   VARCHAR(100),
    LOT_SCORE     INTEGER       DEFAULT 0 NOT NULL,
    LOT_RANK      INTEGER,
    LOT_SEQ       INTEGER,
    I_EMP_NO      VARCHAR(10),
    I_DATE        VARCHAR(19),
    I_IP          VARCHAR(15),
    U_EMP_NO      VARCHAR(10),
    U_DATE        VARCHAR(19),
    U_IP          VARCHAR(15),
    PRIMARY KEY (LOT_CNT, ACCEPT_NO)
);
CREATE INDEX IX_CF020MS_01 ON CF020MS (MEMBER_NO);

-- Wishes of an application, 1, 2, 3 ... in the member's order of preference.
CREATE TABLE CF020DT (
    LOT_CNT         INTEGER       NOT NULL,
    ACCEPT_NO       INTEGER       NOT NULL,
    WISH_CNT        INTEGER       NOT NULL,
    UPJANG_CODE     VARCHAR(4)    NOT NULL,
    ROOM_TYPE       VARCHAR(4)    NOT NULL,
    COMMODITY_TYPE  VARCHAR(2)    NOT NULL,
    CHECKIN_DATE    VARCHAR(8)    NOT NULL,
    NIGHTS          INTEGER       NOT NULL,
    CHECKOUT_DATE   VARCHAR(8)    NOT NULL,
    WIN_YN          VARCHAR(1)    DEFAULT 'N' NOT NULL,
    RAO_ACCEPT_YN   VARCHAR(1)    DEFAULT 'N' NOT NULL,
    RAO_YN          VARCHAR(1)    DEFAULT 'N' NOT NULL,
    REMODEL_YN      VARCHAR(1)    DEFAULT 'N' NOT NULL,
    RSV_NO          VARCHAR(10),
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    U_IP            VARCHAR(15),
    PRIMARY KEY (LOT_CNT, ACCEPT_NO, WISH_CNT)
);
CREATE INDEX IX_CF020DT_01 ON CF020DT (LOT_CNT, WISH_CNT);

-- Score events: one row per application and criterion that scored.
CREATE TABLE CF030MS (
    LOT_CNT     INTEGER       NOT NULL,
    ACCEPT_NO   INTEGER       NOT NULL,
    KEY_SEQ     INTEGER       NOT NULL,
    LOT_CODE    VARCHAR(2)    NOT NULL,
    LOT_RANK    INTEGER       NOT NULL,
    LOT_SCORE   INTEGER       DEFAULT 0 NOT NULL,
    U_EMP_NO    VARCHAR(10),
    U_DATE      VARCHAR(19),
    U_IP        VARCHAR(15),
    PRIMARY KEY (LOT_CNT, ACCEPT_NO, KEY_SEQ)
);

-- Nightly lottery quotas of the hotels: ROOM_CNT generated, USE_CNT given to
-- the lottery, WIN_CNT taken by the confirmation.
CREATE TABLE CF040MS (
    USE_DATE        VARCHAR(8)   NOT NULL,
    UPJANG_CODE     VARCHAR(4)   NOT NULL,
    ROOM_TYPE       VARCHAR(4)   NOT NULL,
    COMMODITY_TYPE  VARCHAR(2)   NOT NULL,
    ROOM_CNT        INTEGER      DEFAULT 0 NOT NULL,
    USE_CNT         INTEGER      DEFAULT 0 NOT NULL,
    WIN_CNT         INTEGER      DEFAULT 0 NOT NULL,
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    U_IP            VARCHAR(15),
    PRIMARY KEY (USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE),
    CONSTRAINT CK_CF040MS_WIN CHECK (WIN_CNT >= 0 AND WIN_CNT <= USE_CNT)
);

-- The same for the condo village, without a product.
CREATE TABLE CF050MS (
    USE_DATE        VARCHAR(8)   NOT NULL,
    UPJANG_CODE     VARCHAR(4)   NOT NULL,
    ROOM_TYPE       VARCHAR(4)   NOT NULL,
    ROOM_CNT        INTEGER      DEFAULT 0 NOT NULL,
    USE_CNT         INTEGER      DEFAULT 0 NOT NULL,
    WIN_CNT         INTEGER      DEFAULT 0 NOT NULL,
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    U_IP            VARCHAR(15),
    PRIMARY KEY (USE_DATE, UPJANG_CODE, ROOM_TYPE),
    CONSTRAINT CK_CF050MS_WIN CHECK (WIN_CNT >= 0 AND WIN_CNT <= USE_CNT)
);

-- Work rows of one transfer: the won wishes with their reservation numbers,
-- and the inventory row each night is taken from. Emptied before the
-- transfer ends.
CREATE TABLE CF060TM (
    LOT_CNT     INTEGER       NOT NULL,
    ACCEPT_NO   INTEGER       NOT NULL,
    WISH_CNT    INTEGER       NOT NULL,
    SEQ         INTEGER       NOT NULL,
    RSV_NO      VARCHAR(10),
    KEY_SEQ     BIGINT,
    PRIMARY KEY (LOT_CNT, ACCEPT_NO, WISH_CNT)
);
CREATE TABLE CF061TM (
    LOT_CNT         INTEGER      NOT NULL,
    USE_DATE        VARCHAR(8)   NOT NULL,
    UPJANG_CODE     VARCHAR(4)   NOT NULL,
    ROOM_TYPE       VARCHAR(4)   NOT NULL,
    DEMAND_CNT      INTEGER      NOT NULL,
    ROOM_VIEW       VARCHAR(2),
    EXCLUSIVE_CODE  VARCHAR(2),
    PRIMARY KEY (LOT_CNT, USE_DATE, UPJANG_CODE, ROOM_TYPE)
);

-- Rounds with the names of their status and tie-break rules.
CREATE VIEW CF001VE AS
SELECT C1.LOT_CNT, C1.LOT_CNT_NAME, C1.STATUS_CODE,
       CASE C1.STATUS_CODE WHEN '01' THEN '접수' WHEN '02' THEN '점수산정' WHEN '03' THEN '순위발생'
                           WHEN '05' THEN '추첨확정' WHEN '04' THEN '예약이관' ELSE C1.STATUS_CODE END
           AS STATUS_CODE_NAME,
       C1.ACCEPT_DATE_FROM, C1.ACCEPT_DATE_TO, C1.CHECK_DATE_FROM, C1.CHECK_DATE_TO,
       C1.LIMIT_NIGHTS, C1.WISH_CNT, C1.PUBLISH_DATE,
       C1.SAME_CODE1, Z1.DETAIL_NAME AS SAME_CODE_NAME1,
       C1.SAME_CODE2, Z2.DETAIL_NAME AS SAME_CODE_NAME2,
       C1.SAME_CODE3, Z3.DETAIL_NAME AS SAME_CODE_NAME3
  FROM CF010MS C1
  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0202' AND Z1.DETAIL = C1.SAME_CODE1
  LEFT JOIN ZX010MS Z2 ON Z2.HEAD = 'C0202' AND Z2.DETAIL = C1.SAME_CODE2
  LEFT JOIN ZX010MS Z3 ON Z3.HEAD = 'C0202' AND Z3.DETAIL = C1.SAME_CODE3;

-- Members with their contact data (enciphered: read through FN_ZA010MS_04),
-- product and the account count of the membership.
CREATE VIEW CF003VE AS
SELECT B1.MEMBER_NO, B1.MEMBER_NAME, B1.ID_NO, B1.MAIN_MEMBER_NO,
       B1.HOME_TEL AS GUEST_TEL_NO, B1.FAX_NO, B1.MOBILE_TEL AS MOBILE_NO, B1.E_MAIL,
       B1.ZIP_CODE, B1.ADDRESS AS ADDRESS1, CAST(NULL AS VARCHAR(400)) AS ADDRESS2,
       COALESCE(Z1.DETAIL_NAME, B1.COMMODITY_TYPE, '') || ' ' || COALESCE(A1.ACCOUNT_CODE, '0') || '구좌'
           AS MEMBER_INFO,
       B1.COMMODITY_TYPE, A1.ACCOUNT_CODE
  FROM BB010MS B1
  LEFT JOIN AA010MS A1 ON A1.MEMBER_NO = B1.MAIN_MEMBER_NO
  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'A0004' AND Z1.DETAIL = B1.COMMODITY_TYPE;

-- Applications with their member and main member, telephone and address
-- (enciphered).
CREATE VIEW CF002VE AS
SELECT C1.LOT_CNT, C1.ACCEPT_NO, C1.MEMBER_NO, C1.MEMBER_NAME, B1.MAIN_MEMBER_NO,
       B2.MEMBER_NAME AS MAIN_MEMBER_NAME, C1.ACCEPT_NAME, C1.GUEST_TEL_NO AS TEL, C1.ADDRESS1 AS ADDRESS
  FROM CF020MS C1
  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO
  LEFT JOIN BB010MS B2 ON B2.MEMBER_NO = B1.MAIN_MEMBER_NO;
