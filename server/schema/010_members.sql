-- Members, memberships, dealers, season tickets, exclusive rooms, zip codes,
-- guest types per business place, card BINs, and the member views.
-- Personal columns (id number, telephones, e-mail, address) are stored
-- enciphered and read through FN_ZA010MS_04.

-- Members: ten-digit numbers; the main (account) member is its first eight
-- digits + "00"; cyber members begin with "30".
CREATE TABLE BB010MS (
    MEMBER_NO          VARCHAR(10)   NOT NULL PRIMARY KEY,
    MEMBER_NAME        VARCHAR(50)   NOT NULL,
    MAIN_MEMBER_NO     VARCHAR(10),
    CAP_MEMBER_NO      VARCHAR(10),
    MEMBER_GROUP_CODE  VARCHAR(2),
    COMMODITY_TYPE     VARCHAR(2),
    GUEST_TYPE         VARCHAR(3),
    EXCLUSIVE_CODE     VARCHAR(2),
    GOLF_CODE          VARCHAR(3),
    GOLF_RATE_CODE     VARCHAR(3),
    ID_NO              VARCHAR(100),
    HOME_TEL           VARCHAR(100),
    OFFICE_TEL         VARCHAR(100),
    MOBILE_TEL         VARCHAR(100),
    FAX_NO             VARCHAR(20),
    E_MAIL             VARCHAR(200),
    ZIP_CODE           VARCHAR(6),
    ADDRESS            VARCHAR(400),
    PASSWORD_NO        VARCHAR(10),
    USE_DATE_FROM      VARCHAR(8),
    USE_DATE_TO        VARCHAR(8),
    CANCEL_DATE        VARCHAR(8),
    U_EMP_NO           VARCHAR(10),
    U_DATE             VARCHAR(19),
    U_IP               VARCHAR(15)
);
CREATE INDEX IX_BB010MS_01 ON BB010MS (MAIN_MEMBER_NO);
CREATE INDEX IX_BB010MS_02 ON BB010MS (MEMBER_NAME);

-- Memberships, one per main member (account).
CREATE TABLE AA010MS (
    MEMBER_NO              VARCHAR(10)  NOT NULL PRIMARY KEY,
    SALEINLOT_CNT          VARCHAR(2),
    COMMODITY_TYPE         VARCHAR(2),
    BUYING_CODE            VARCHAR(2),
    EXCLUSIVE_GUBUN        VARCHAR(2),
    ACCOUNT_CODE           VARCHAR(2),
    CONTRACT_TERM          VARCHAR(2),
    ENTRY_CODE             VARCHAR(2),
    BOND_CODE              VARCHAR(2),
    EXCLUSIVE_ROOM_NO      VARCHAR(5),
    RECOMMENDER_MEMBER_NO  VARCHAR(10),
    FULL_PAYMENT_CODE      VARCHAR(1),
    CONTRACT_DATE          VARCHAR(8),
    CANCEL_DATE            VARCHAR(8),
    U_EMP_NO               VARCHAR(10),
    U_DATE                 VARCHAR(19),
    U_IP                   VARCHAR(15)
);

-- Dealers ("23..."), coupons ("73...") and other partner numbers.
CREATE TABLE BA040MS (
    MEMBER_NO          VARCHAR(10)  NOT NULL PRIMARY KEY,
    MEMBER_NAME        VARCHAR(50)  NOT NULL,
    MEMBER_GROUP_CODE  VARCHAR(2),
    TEL_NO             VARCHAR(100),
    USE_DATE_FROM      VARCHAR(8),
    USE_DATE_TO        VARCHAR(8),
    U_EMP_NO           VARCHAR(10),
    U_DATE             VARCHAR(19),
    U_IP               VARCHAR(15)
);

-- Season tickets of the golf course (member numbers beginning with "6").
CREATE TABLE KG220MS (
    SEASON_YEAR   VARCHAR(4)   NOT NULL,
    MEMBER_NO     VARCHAR(10)  NOT NULL,
    ISSUE_GUBUN   VARCHAR(2),
    USE_YN        VARCHAR(1)   DEFAULT 'Y',
    PRIMARY KEY (SEASON_YEAR, MEMBER_NO)
);

-- Exclusive rooms of memberships.
CREATE TABLE DZ020MS (
    ROOM_NO         VARCHAR(5)  NOT NULL PRIMARY KEY,
    UPJANG_CODE     VARCHAR(4)  NOT NULL,
    ROOM_TYPE       VARCHAR(4)  NOT NULL,
    ROOM_VIEW       VARCHAR(2),
    EXCLUSIVE_CODE  VARCHAR(2)
);

CREATE TABLE ZX030MS (
    ZIP_CODE   VARCHAR(6)    NOT NULL,
    SEQ        INTEGER       NOT NULL,
    ADDRESS1   VARCHAR(100),
    ADDRESS2   VARCHAR(100),
    ADDRESS3   VARCHAR(100),
    POST_BOX   VARCHAR(100),
    PRIMARY KEY (ZIP_CODE, SEQ)
);

-- Guest types offered per business place.
CREATE TABLE CZ020MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    GUEST_TYPE   VARCHAR(3)   NOT NULL,
    DISPLAY_YN   VARCHAR(1)   DEFAULT 'Y' NOT NULL,
    DISPLAY_SEQ  INTEGER      DEFAULT 0 NOT NULL,
    U_EMP_NO     VARCHAR(10),
    U_DATE       VARCHAR(19),
    U_IP         VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, GUEST_TYPE)
);

-- Card number prefixes: the longest prefix of a card number names its company.
CREATE TABLE DZ092MS (
    BIN_PREFIX           VARCHAR(10)  NOT NULL PRIMARY KEY,
    CARD_COMPANY_CODE    VARCHAR(4)   NOT NULL,
    CARD_COMPANY_NAME    VARCHAR(40)  NOT NULL,
    ISSUE_COMPANY_CODE   VARCHAR(4)   NOT NULL,
    ISSUE_COMPANY_NAME   VARCHAR(40)  NOT NULL,
    CARD_JOIN_NO         VARCHAR(20),
    USE_YN               VARCHAR(1)   DEFAULT 'Y' NOT NULL
);

-- Member contacts, still enciphered: telephone is home, else office.
CREATE VIEW CA004VE AS
SELECT B1.MEMBER_NO,
       B1.MEMBER_NAME,
       B1.HOME_TEL,
       B1.OFFICE_TEL,
       B1.MOBILE_TEL,
       COALESCE(B1.HOME_TEL, B1.OFFICE_TEL) AS TEL,
       B1.FAX_NO,
       B1.E_MAIL,
       B1.ZIP_CODE,
       B1.ADDRESS
  FROM BB010MS B1;

-- Members for the member lookups (cyber members are added by the lookup itself).
CREATE VIEW CA007VE AS
SELECT B1.MEMBER_NO,
       B1.MEMBER_NAME,
       COALESCE(Z1.DETAIL_NAME, ' ') AS MEMBER_GROUP_CODE_NAME,
       B1.MAIN_MEMBER_NO,
       COALESCE(B2.MEMBER_NAME, B1.MEMBER_NAME) AS MAIN_MEMBER_NAME,
       B1.CANCEL_DATE,
       B1.GUEST_TYPE,
       COALESCE(B1.HOME_TEL, B1.OFFICE_TEL) AS TEL,
       B1.ADDRESS,
       B1.MEMBER_GROUP_CODE,
       B1.USE_DATE_TO
  FROM BB010MS B1
  LEFT JOIN BB010MS B2 ON B2.MEMBER_NO = B1.MAIN_MEMBER_NO
  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'B0001' AND Z1.DETAIL = B1.MEMBER_GROUP_CODE
 WHERE B1.MEMBER_NO NOT LIKE '30%';
