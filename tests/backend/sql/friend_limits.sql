-- The 100-friend limit and blocks between would-be friends.
begin;

select t.sign_up('full');
select t.sign_up('friend-' || n) from generate_series(1, 101) n;
select t.befriend('full', 'friend-' || n) from generate_series(1, 99) n;

-- The 100th friend is welcome.
select t.act_as('friend-100');
select t.expect_equal(public.request_friend(t.code('full')), 'requested', 'request to a user with 99 friends');
select t.act_as('full');
select public.respond_friend_request((select id from public.my_friendships() where direction = 'incoming'), true);
select t.expect_equal(t.count($$select * from public.my_friendships() where direction = 'friend'$$), 100::bigint,
                      'a hundred friends');

-- The 101st is not: a request from a full account answers "limit", accepting one fails.
select t.expect_equal(public.request_friend(t.code('friend-101')), 'limit', 'a full account cannot ask');
select t.act_as('friend-101');
select t.expect_equal(public.request_friend(t.code('full')), 'requested', 'anyone may still ask a full account');
select t.act_as('full');
select t.expect_error($$select public.respond_friend_request(
  (select id from public.my_friendships() where direction = 'incoming'), true)$$, 'friend limit');
select t.expect_equal(t.count($$select * from public.my_friendships() where direction = 'friend'$$), 100::bigint,
                      'still a hundred friends');
select t.expect_equal(t.count($$select * from public.my_friendships() where direction = 'incoming'$$), 1::bigint,
                      'the request waits');
-- The other side at its limit also stops an accept.
select t.act_as('friend-101');
select t.expect_equal(public.request_friend(t.code('full')), 'already_requested', 'the request stands');
select t.act_as('full');
select t.expect_equal(public.request_friend(t.code('friend-101')), 'limit', 'crossing request at the limit');

-- Blocks: in either direction no request passes.
select t.sign_up('blocker');
select t.sign_up('blocked');
select t.act_as('blocker');
select public.block_user(t.id('blocked'));
select t.expect_error(format('select public.request_friend(%L)', t.code('blocked')), 'blocked');
select t.act_as('blocked');
select t.expect_error(format('select public.request_friend(%L)', t.code('blocker')), 'blocked');
select t.act_as_owner();
select t.expect_equal(count(*), 0::bigint, 'no relation was made across the block')
from public.friendships where t.id('blocker') in (requester_id, addressee_id);

-- A block ends a friendship and a pending request.
select t.sign_up('x');
select t.sign_up('y');
select t.befriend('x', 'y');
select t.act_as('x');
select public.block_user(t.id('y'));
select t.expect_equal(t.count('select * from public.my_friendships()'), 0::bigint, 'blocking ended the friendship');

rollback;
