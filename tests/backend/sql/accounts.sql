-- Sign-up makes a profile from the metadata; birthday changes; the two-step deletion.
begin;

-- The claim readers follow the request's claims.
select t.sign_up('지아', '{"nickname": "  지아  ", "marketing_opt_in": true, "birth_month": 2,
  "birth_day": 29, "terms_agreed_at": "2025-03-05T01:02:03.456Z"}');
select t.act_as('지아');
select t.expect_equal(auth.uid(), t.id('지아'), 'auth.uid() reads the sub claim');
select t.expect_equal(auth.role(), 'authenticated', 'auth.role() reads the role claim');
select t.act_as_owner();
select t.expect(auth.uid() is null, 'no claims, no user');

-- The profile carries the metadata and a friend code.
select t.expect_equal(nickname, '지아', 'nickname trimmed'),
       t.expect(friend_code ~ '^TOVAK-[A-Z0-9]{4}$', 'friend code form'),
       t.expect_equal(birth_month::integer, 2, 'birth month'),
       t.expect_equal(birth_day::integer, 29, 'birth day (29 February exists)'),
       t.expect_equal(marketing_opt_in, true, 'marketing opt-in'),
       t.expect_equal(terms_agreed_at, '2025-03-05T01:02:03.456Z'::timestamptz, 'terms time')
from public.profiles where id = t.id('지아');

-- Missing or malformed metadata never stops a sign-up.
select t.sign_up('bare', '{}');
select t.sign_up('odd', '{"nickname": "   ", "birth_month": 2, "birth_day": 30, "marketing_opt_in": "yes",
  "terms_agreed_at": "not a time"}');
select t.sign_up('half', '{"birth_month": 4}');
select t.sign_up('texts', '{"nickname": 7, "birth_month": "3", "birth_day": "4"}');
select t.expect_equal(count(*), 4::bigint, 'a profile for every sign-up'),
       t.expect(bool_and(nickname is null), 'no nickname from blank or non-text values'),
       t.expect(bool_and(birth_month is null and birth_day is null), 'no birthday unless both are valid numbers'),
       t.expect(bool_and(not marketing_opt_in), 'opt-in only for true'),
       t.expect(bool_and(terms_agreed_at is null), 'no terms time from a bad stamp')
from public.profiles where id in (t.id('bare'), t.id('odd'), t.id('half'), t.id('texts'));

-- Friend codes are unique.
select t.sign_up('code-' || n) from generate_series(1, 200) n;
select t.expect_equal(count(distinct friend_code), count(*), 'friend codes are unique') from public.profiles;

-- A user reads only their own profile.
select t.act_as('지아');
select t.expect_equal(t.count('select * from public.profiles'), 1::bigint, 'only the own profile is visible');
select t.act_as_anon();
select t.expect_error('select * from public.profiles', 'permission denied');

-- Birthday: set, refuse invalid, clear.
select t.act_as('bare');
select public.set_my_birthday(4, 30);
select t.expect_error('select public.set_my_birthday(4, 31)', 'invalid birthday');
select t.expect_error('select public.set_my_birthday(13, 1)', 'invalid birthday');
select t.expect_error('select public.set_my_birthday(4, null)', 'invalid birthday');
select t.expect_equal((birth_month, birth_day)::text, '(4,30)', 'a refused birthday changes nothing')
from public.profiles where id = t.id('bare');
select public.set_my_birthday(null, null);
select t.expect(birth_month is null and birth_day is null, 'both null clear the birthday')
from public.profiles where id = t.id('bare');

-- Deletion: request, read back, cancel.
select t.expect(public.my_deletion_requested_at() is null, 'no request at first');
select public.delete_my_account();
select t.expect(public.my_deletion_requested_at() is not null, 'the request is recorded');
select public.cancel_account_deletion();
select t.expect(public.my_deletion_requested_at() is null, 'cancelling clears it');

-- Erasing is for the operator only, and only after 72 hours.
select t.expect_error('select public.purge_expired_accounts()', 'permission denied');
select public.delete_my_account();
select t.act_as('지아');
select public.delete_my_account();
select t.act_as_owner();
update public.profiles set deletion_requested_at = now() - interval '73 hours' where id = t.id('지아');
select t.act_as_service();
select t.expect_equal(public.purge_expired_accounts(), 1, 'one expired request');
select t.act_as_owner();
select t.expect(not exists (select 1 from auth.users where id = t.id('지아')), 'the expired account is gone');
select t.expect(exists (select 1 from public.profiles where id = t.id('bare')), 'a recent request waits');

rollback;
